#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "services/answering_thread.h"
#include "services/journal.h"
#include "services/remote_config/firebase_remote_config.h"

namespace kesto {

// Serves a fixed set of values while the device is online, and keeps the activated ones between runs.
// Journals its tasks, though not its reads, to "remote_config".
class FirebaseRemoteConfigStandIn : public IFirebaseRemoteConfig {
 public:
  // The asset "services/remote_config".
  struct Settings {
    bool failsToFetch = false, failsToActivate = false;

    void Describe(Fields& fields);
  };

  FirebaseRemoteConfigStandIn(Settings settings, ConfigValues served);

  void SetDefaultsAsync(TypedConfigValues defaults, Continuation then) override;
  void FetchAsync(std::chrono::seconds cacheAge, Continuation then) override;
  void ActivateAsync(Continuation then) override;
  RemoteConfigValue GetValue(std::string_view key) const override;
  // Sorted.
  std::vector<std::string> Keys() const override;

 private:
  void RunTask(std::string call, Json arguments, std::function<bool()> task, Continuation then);
  void LoadActivated();
  bool Activate();

  const Settings _settings;
  const ConfigValues _served;
  const std::filesystem::path _activatedFile;
  bool _fetched = false;  // On the answering thread only.
  mutable std::mutex _mutex;
  ConfigValues _defaults, _activated;
  Journal _journal{"remote_config"};
  AnsweringThread _thread;
};

}  // namespace kesto
