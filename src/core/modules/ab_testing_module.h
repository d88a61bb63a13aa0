#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/modules/module.h"

namespace kesto {

class IABTestingSettings;

// The sets of values that override the remote ones for a kind of player.
enum class MLConfigKeys { Default, AdToleratorTrue, AdToleratorFalse };

// Remote configuration. Each type has its own key space; a missing key is a warning and reads as zero.
class IABTestingManager : public IModule, public IConfigurable<IABTestingSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::ABTesting);

  ListenerList<> RemoteConfigsFetched;

  virtual std::string GetString(std::string_view key) = 0;
  virtual int GetInt(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual bool GetBool(std::string_view key) = 0;
  virtual int64_t GetLong(std::string_view key) = 0;

  virtual bool HasString(std::string_view key) = 0;
  virtual bool HasInt(std::string_view key) = 0;
  virtual bool HasFloat(std::string_view key) = 0;
  virtual bool HasBool(std::string_view key) = 0;
  virtual bool HasLong(std::string_view key) = 0;

  virtual bool SetMLOverrides(MLConfigKeys key) = 0;
  virtual std::string GetRemoteConfigJSON() = 0;
};

}  // namespace kesto
