#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/remote_config/config_value.h"

namespace kesto {

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

struct RemoteConfigValue {
  ValueSource source = ValueSource::StaticValue;  // Static when the service knows no value.
  KestoConfigValue value;
};

// Firebase Remote Config. Any thread may call it.
class IFirebaseRemoteConfig {
 public:
  // Called on a worker thread, with whether the task succeeded.
  using Continuation = std::function<void(bool)>;

  virtual ~IFirebaseRemoteConfig() = default;

  virtual void SetDefaultsAsync(TypedConfigValues defaults, Continuation then) = 0;
  // Fetched values are answered only once they have been activated.
  virtual void FetchAsync(std::chrono::seconds cacheAge, Continuation then) = 0;
  virtual void ActivateAsync(Continuation then) = 0;

  virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace kesto
