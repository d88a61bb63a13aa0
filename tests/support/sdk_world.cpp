/*
 * Brings up the SDK inside a test run as an SdkSetup describes. The constructor hands World a
 * callback that composes the services and loads the first scene; the RunUntil methods then advance
 * the run, answering the consent popup if it appears. The setup is shared by pointer, so changes
 * made through Setup() count when the callback runs again.
 */
#include "support/sdk_world.h"

#include "app/program.h"
#include "app/sdk/sdk_composition.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/consent_module.h"
#include "engine/base/text.h"
#include "engine/runtime/device.h"
#include "engine/storage/files.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

AppConfig ConfigOf(const SdkSetup& setup) {
  AppConfig config = setup.options.app;
  // Inserting keeps existing keys, so a patch in options.app wins over one of the same name here.
  config.assetPatches.insert(setup.assetPatches.begin(), setup.assetPatches.end());
  return config;
}

void Compose(const SdkSetup& setup) {
  if (setup.offline) ThisDevice().reachability = Reachability::NotReachable;
  Options options = setup.options;
  options.app = App().Config();
  if (!setup.remoteValues.empty()) {
    options.remoteConfig = App().DataDir() / "served_values.json";
    WriteFileAtomically(options.remoteConfig, setup.remoteValues);
  }
  // Joined before the first scene is loaded below, so that the hook hears of scene 0.
  Scene().SceneLoaded.Add([beforeStart = setup.beforeStart](int buildIndex) {
    if (beforeStart && buildIndex == 0) beforeStart();
  });
  if (setup.compose) return setup.compose(options);

  ComposeSdk(options);
  Scene().RegisterScene("Empty", [] { Scene().Instantiate(KestoGameManager::kTemplate); });
  Scene().LoadNow(0);
}

}  // namespace

SdkWorld::SdkWorld(std::shared_ptr<SdkSetup> setup)
    : World([setup] { Compose(*setup); }, ConfigOf(*setup), AddScriptSteps), _setup(setup) {
  // A device without a network fails every login, and says so at error level.
  if (setup->offline) AllowErrors("Login attempt ");
}

void SdkWorld::RunUntilPlayable(const std::string& answer) {
  const auto playable = [] {
    return Sdk().ConsentManager().IsInitCompleted() && Sdk().ABTestingManager().IsInitCompleted();
  };
  Await([&] { return playable() || Scene().FindByName("NewConsentPopUp"); });
  // The wait may have ended by either condition, so playable is asked again before the tap.
  if (!playable()) Play("tap-text \"" + answer + "\"");
  Await(playable);
}

void SdkWorld::RunUntilStarted(const std::string& answer) {
  RunUntilPlayable(answer);
  Await([] { return Sdk().Started(); });
}

void SdkWorld::Await(const std::function<bool()>& condition) {
  if (!RunUntil(condition)) throw std::runtime_error("The SDK did not come up. " + Join(Errors(), "; "));
}

}  // namespace kesto::test
