#pragma once

#include <gmock/gmock.h>

#include "ads/ad_world.h"
#include "app/program.h"
#include "core/modules/game_state_module.h"
#include "engine/ui/hit_test.h"
#include "example/economy/game_economics_controller.h"
#include "support/event_recorder.h"

namespace kesto::test {

struct ExampleSetup {
  Json addOn = Json::object();  // A patch of the add-on's settings.
  // Remote values, over ones that refuse every interstitial between levels.
  Json remote = Json::object();
  std::map<std::string, std::string> assetPatches;
};

// Remote values with which no rule refuses an interstitial.
inline const Json kInterstitialsAllowed = {{"interstitialAfterLevel", 0}};

// The cutting game in its main menu, with the first ads loaded.
class ExampleWorld : public SdkWorld {
 public:
  explicit ExampleWorld(ExampleSetup setup = {}) : SdkWorld(SetupOf(std::move(setup))) { RunUntilMenu(); }

  void RunUntilMenu() {
    RunUntilStarted();
    Run(1);
  }

 private:
  static SdkSetup SetupOf(ExampleSetup example) {
    Json remote = AdWorld::Lenient({{"interstitialAfterLevel", 1000}});
    remote.update(example.remote);
    SdkSetup setup{
        .assetPatches = example.assetPatches, .remoteValues = remote.dump(), .compose = ComposeExample};
    setup.assetPatches[example::GameEconomicsData::kAsset] = example.addOn.dump();
    setup.options.app.assetOverlay = "example";
    return setup;
  }
};

inline GameState State() { return Sdk().GameStateManager().GetCurrentState(); }
inline int Coins() { return example::Economics().GetTotalCoins(); }

// Matches one of the add-on's analytics events as an EventRecorder hears it.
inline auto AddOnEvent(const std::string& texts) { return testing::Eq("OnExternalEventCallback: " + texts); }

}  // namespace kesto::test
