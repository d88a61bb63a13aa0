/*
 * Answers the engine's remote settings from a fixed map. The typed getters only pass their name
 * and fallback to Get, which picks the reading by the fallback's type.
 */
#include "services/remote_config/remote_settings_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/device.h"

namespace kesto {

template <class T>
T RemoteSettingsStandIn::Get(const char* call, std::string_view key, T fallback) {
  // Comes first, so that calls that end in the fallback are journalled as well.
  _journal.Record(call, {{"key", key}});
  const auto found = _served.find(key);
  if (found == _served.end() || !ThisDevice().IsOnline()) return fallback;
  try {
    // Only a text that does not read as the type gives the fallback. An integer too wide for an
    // int is cut instead: 4294967297 answers 1 from GetInt.
    return found->second.As<T>();
  } catch (const ConfigValueError&) {
    return fallback;
  }
}

int RemoteSettingsStandIn::GetInt(std::string_view key, int fallback) { return Get("GetInt", key, fallback); }

float RemoteSettingsStandIn::GetFloat(std::string_view key, float fallback) {
  return Get("GetFloat", key, fallback);
}

bool RemoteSettingsStandIn::GetBool(std::string_view key, bool fallback) {
  return Get("GetBool", key, fallback);
}

std::string RemoteSettingsStandIn::GetString(std::string_view key, std::string fallback) {
  return Get("GetString", key, std::move(fallback));
}

int64_t RemoteSettingsStandIn::GetLong(std::string_view key, int64_t fallback) {
  return Get("GetLong", key, fallback);
}

}  // namespace kesto
