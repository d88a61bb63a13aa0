#include "app/sdk/sdk_composition.h"
#include "core/data/data_manager.h"
#include "core/events/game_event_manager.h"
#include "core/remote_config/ab_testing_manager.h"
#include "core/states/game_state_manager.h"
#include "core/steps/firebase_steps.h"
#include "core/steps/kesto_sdk_initialization_step.h"
#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "services/firebase/firebase_app_stand_in.h"
#include "services/remote_config/firebase_remote_config_stand_in.h"
#include "services/remote_config/remote_settings_stand_in.h"

namespace kesto {
namespace {

ConfigValues ServedValues(const std::filesystem::path& file) {
  // An empty path means that the option was not given, which is no error: nothing is served.
  if (file.empty()) return {};
  try {
    // A file that cannot be read, is too large or is not valid JSON ends in a ConfigError that
    // names the option, so the user sees which argument to correct.
    const std::optional<std::string> text = ReadFile(file, kMaxConfigBytes);
    if (!text) throw ConfigError("--remote-config: " + file.string() + " cannot be read");
    return ParseConfigValues(*text);
  } catch (const JsonError& error) {
    throw ConfigError("--remote-config: " + file.string() + ": " + error.what());
  } catch (const FileTooLarge& error) {
    throw ConfigError(std::string("--remote-config: ") + error.what());
  }
}

}  // namespace

void ComposeCore(const Options& options, SdkParts& sdk) {
  const ConfigValues served = ServedValues(options.remoteConfig);
  Services().Bind<IFirebaseApp>(
      std::make_shared<FirebaseAppStandIn>(LoadAsset<FirebaseAppStandIn::Settings>("services/firebase_app")));
  Services().Bind<IFirebaseRemoteConfig>(std::make_shared<FirebaseRemoteConfigStandIn>(
      LoadAsset<FirebaseRemoteConfigStandIn::Settings>("services/remote_config"), served));
  Services().Bind<IRemoteSettings>(std::make_shared<RemoteSettingsStandIn>(served));

  sdk.steps.RegisterKind<KestoSDKInitializationStep>();
  sdk.steps.RegisterKind<FirebaseSDKInitializationStep>();
  sdk.steps.RegisterKind<FirebaseABTestingInitializationStep>();

  sdk.modules.Add<ABTestingSettingsInstaller>("settings/modules/ab_testing");
  sdk.modules.Add<GameStateSettingsInstaller>("settings/modules/game_state");
  sdk.modules.Add<DataSettingsInstaller>("settings/modules/data");
  sdk.modules.Add<GameEventSettingsInstaller>("settings/modules/game_event");
}

}  // namespace kesto
