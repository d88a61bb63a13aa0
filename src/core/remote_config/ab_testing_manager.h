#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/installers/settings_installer.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/numbered_contexts.h"
#include "core/remote_config/ab_testing_settings.h"

namespace kesto {

// Answers a declared key from the active override set, else from the remote service, else with its authored
// default. With A/B testing switched off only the default counts. Main thread only.
class ABTestingManager : public WithNumberedContexts<Module<IABTestingManager, ABTestingSettings>> {
 public:
  using MLConfigKeys = kesto::MLConfigKeys;

  std::string GetString(std::string_view key) override;
  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  bool GetBool(std::string_view key) override;
  int64_t GetLong(std::string_view key) override;

  bool HasString(std::string_view key) override { return Declared<std::string>().contains(key); }
  bool HasInt(std::string_view key) override { return Declared<int>().contains(key); }
  bool HasFloat(std::string_view key) override { return Declared<float>().contains(key); }
  bool HasBool(std::string_view key) override { return Declared<bool>().contains(key); }
  bool HasLong(std::string_view key) override { return Declared<int64_t>().contains(key); }

  // Answers whether the selection changed. A set selected early applies once the module has completed.
  bool SetMLOverrides(MLConfigKeys key) override;
  // The remote flag as it was when the module completed. Overrides apply only while it is on.
  bool UseMLConfigs() const { return _useMLConfigs; }
  std::string GetRemoteConfigJSON() override;

  void OnAppPause(bool pause) override;

 private:
  template <class T>
  using Defaults = std::map<std::string, T, std::less<>>;

  void OnInitialize() override;
  void OnModulesLoaded() override;

  template <class T>
  Defaults<T>& Declared() {
    return std::get<Defaults<T>>(_defaults);
  }
  template <class T>
  void Declare(const std::vector<ABVariant<T>>& defaults, const std::vector<ABVariant<T>>& variants);
  template <class T>
  T Get(std::string_view key, T (ABTestingAdapter::*ask)(std::string_view, T));
  template <class T>
  std::optional<T> Override(std::string_view key);

  std::tuple<Defaults<bool>, Defaults<float>, Defaults<int>, Defaults<int64_t>, Defaults<std::string>>
      _defaults;
  std::map<MLConfigKeys, ConfigValues> _possibleOverrideSets;
  std::optional<MLConfigKeys> _currentMLConfigOverride;
  bool _useMLConfigs = false;
};

using ABTestingSettingsInstaller = SettingsInstaller<ABTestingSettings, ABTestingManager>;

}  // namespace kesto
