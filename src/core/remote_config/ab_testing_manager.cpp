/*
 * Resolves typed configuration keys in layers, which are prepared in two stages. Initialization
 * gathers the authored defaults into one map per type and joins the module's step. When the step
 * finishes, the ML flag and the texts of two override sets are read through the same getters that
 * callers use, so the order of those reads matters. A getter checks the declaration first, then
 * asks the adapter, and lets the selected override set replace the answer.
 */
#include "core/remote_config/ab_testing_manager.h"

#include "core/host/sdk.h"
#include "core/remote_config/ab_testing_adapters.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace kesto {
namespace {

template <class T>
constexpr std::string_view kTypeWord = "String";
template <>
constexpr std::string_view kTypeWord<bool> = "Bool";
template <>
constexpr std::string_view kTypeWord<int> = "Int";
template <>
constexpr std::string_view kTypeWord<float> = "Float";
template <>
constexpr std::string_view kTypeWord<int64_t> = "Long";

bool IsEnabled() { return Sdk().KestoGlobalConfig().abTestingEnabled; }

// A text that does not parse gives an empty set, which overrides nothing, so start-up goes on with
// the remote values.
ConfigValues ParseOverrideSet(const std::string& text) {
  try {
    return ParseConfigValues(text);
  } catch (const JsonError& error) {
    Log::Error("[AB Testing Manager] Could not parse the override set: {}.\n Exception: {}",
               Log::Excerpt(text), error.what());
    return {};
  }
}

}  // namespace

template <class T>
void ABTestingManager::Declare(const std::vector<ABVariant<T>>& defaults,
                               const std::vector<ABVariant<T>>& variants) {
  for (const auto* list : {&defaults, &variants}) {
    for (const ABVariant<T>& variant : *list) {
      // An emplace keeps the entry that is already there and reports false, which exposes a
      // duplicate within one list or across both. The same key as an Int and as a Float is
      // accepted, since each type has its own map.
      if (Declared<T>().emplace(variant.VariantKey, variant.DefaultValue).second) continue;
      throw ConfigError(fmt::format("The {} key \"{}\" is declared twice in the settings of \"{}\"",
                                    kTypeWord<T>, variant.VariantKey, ModuleKey));
    }
  }
}

void ABTestingManager::OnInitialize() {
  Log::Info("[AB TESTING] AB Testing Manager Initialize");
  // Override dereferences the selection without a check, so it must hold a value before any key is
  // looked up.
  SetMLOverrides(MLConfigKeys::Default);
  const ABTestingSettings& settings = Settings();
  Declare(settings.DefaultBoolVariants, settings.BoolVariants);
  Declare(settings.DefaultFloatVariants, settings.FloatVariants);
  Declare(settings.DefaultIntVariants, settings.IntVariants);
  Declare(settings.DefaultLongVariants, settings.LongVariants);
  Declare(settings.DefaultStringVariants, settings.StringVariants);
  // The adapter joins the step first, so that it is ready before the module completes.
  if (IsEnabled()) settings.ABtestingAdapter->Initialize();
  WaitForStep();
}

void ABTestingManager::OnModulesLoaded() {
  // The flag is still off during the first read, so no override can decide it.
  _useMLConfigs = GetBool("useMLConfigs");
  // Both texts are read before either set is stored. Otherwise a tolerant set that was selected
  // early could replace the text of the other set.
  const std::string tolerant = GetString("mlAdToleratorTrue"), intolerant = GetString("mlAdToleratorFalse");
  _possibleOverrideSets[MLConfigKeys::AdToleratorTrue] = ParseOverrideSet(tolerant);
  _possibleOverrideSets[MLConfigKeys::AdToleratorFalse] = ParseOverrideSet(intolerant);
  Log::Info("Override sets are ready.");
  // Listeners can already read overridden values here, but IsInitCompleted is still false until
  // Complete runs.
  RemoteConfigsFetched.Raise();
  Complete();
}

template <class T>
std::optional<T> ABTestingManager::Override(std::string_view key) {
  if (!_useMLConfigs) return std::nullopt;
  // The index creates an empty set for a selection that has none, such as Default, and the lookup
  // then finds nothing.
  const ConfigValues& set = _possibleOverrideSets[*_currentMLConfigOverride];
  const auto found = set.find(key);
  if (found == set.end()) return std::nullopt;
  Log::Info("[AB Testing Manager] Using ML override for {} : {}", key, found->second.StringValue());
  try {
    return found->second.As<T>();
  } catch (const ConfigValueError& error) {
    // An override of the wrong type counts as none, and the caller gets the remote value.
    Log::Error("ML override value for {} key can not be used.\n Exception: {}", key, error.what());
    return std::nullopt;
  }
}

template <class T>
T ABTestingManager::Get(std::string_view key, T (ABTestingAdapter::*ask)(std::string_view, T)) {
  // For an Int declared as 5, with 7 from the adapter and 9 in the active set, the answer is 9.
  // Without the override it is 7, with A/B testing off it is 5, and an undeclared key gives 0
  // without asking the adapter.
  const auto declared = Declared<T>().find(key);
  if (declared == Declared<T>().end()) {
    Log::Warning("[AB TESTING] {} variant key not found for AB Testing: {}", kTypeWord<T>, key);
    return T();
  }
  if (!IsEnabled()) return declared->second;
  T remote = std::invoke(ask, Settings().ABtestingAdapter, key, declared->second);
  return Override<T>(key).value_or(std::move(remote));
}

std::string ABTestingManager::GetString(std::string_view key) {
  return Get(key, &ABTestingAdapter::GetString);
}
int ABTestingManager::GetInt(std::string_view key) { return Get(key, &ABTestingAdapter::GetInt); }
float ABTestingManager::GetFloat(std::string_view key) { return Get(key, &ABTestingAdapter::GetFloat); }
bool ABTestingManager::GetBool(std::string_view key) { return Get(key, &ABTestingAdapter::GetBool); }
int64_t ABTestingManager::GetLong(std::string_view key) { return Get(key, &ABTestingAdapter::GetLong); }

bool ABTestingManager::SetMLOverrides(MLConfigKeys key) {
  // The exchange stores the new key and compares the previous one. An empty selection equals no
  // key, so the first call reports a change.
  if (std::exchange(_currentMLConfigOverride, key) == key) return false;
  Log::Info("[AB Testing Manager] Changed ML overrides to {}", EnumName(key));
  return true;
}

std::string ABTestingManager::GetRemoteConfigJSON() { return Settings().ABtestingAdapter->GetKeysJSON(); }

void ABTestingManager::OnAppPause(bool pause) {
  // Before Initialize there are no settings, and Settings() would throw.
  if (!IsInitRequested() || !IsEnabled()) return;
  Log::Info("[AB TESTING] AB Testing Manager Paused");
  Settings().ABtestingAdapter->OnAppPause(pause);
}

}  // namespace kesto
