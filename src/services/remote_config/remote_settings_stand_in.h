/*
 * Declares remote settings that are answered from memory, with one template behind the typed
 * getters so that lookup, online check and fallback work alike for each type.
 */
#pragma once

#include "services/journal.h"
#include "services/remote_config/config_value.h"
#include "services/remote_config/remote_settings.h"

namespace kesto {

// Serves a fixed set of values while the device is online. Journals to "remote_settings".
class RemoteSettingsStandIn : public IRemoteSettings {
 public:
  explicit RemoteSettingsStandIn(ConfigValues served) : _served(std::move(served)) {}

  int GetInt(std::string_view key, int fallback) override;
  float GetFloat(std::string_view key, float fallback) override;
  bool GetBool(std::string_view key, bool fallback) override;
  std::string GetString(std::string_view key, std::string fallback) override;
  int64_t GetLong(std::string_view key, int64_t fallback) override;

 private:
  // The type follows from the fallback, and the call is the name to journal. It is defined in the
  // .cpp, where the getters instantiate it.
  template <class T>
  T Get(const char* call, std::string_view key, T fallback);

  const ConfigValues _served;
  Journal _journal{"remote_settings"};
};

}  // namespace kesto
