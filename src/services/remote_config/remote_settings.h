#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kesto {

// The engine's remote settings. A key that is unknown, or of another type, answers the fallback.
class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;

  virtual int GetInt(std::string_view key, int fallback) = 0;
  virtual float GetFloat(std::string_view key, float fallback) = 0;
  virtual bool GetBool(std::string_view key, bool fallback) = 0;
  virtual std::string GetString(std::string_view key, std::string fallback) = 0;
  virtual int64_t GetLong(std::string_view key, int64_t fallback) = 0;
};

}  // namespace kesto
