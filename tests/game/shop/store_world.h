#pragma once

#include <map>
#include <string>

#include "app/program.h"
#include "engine/storage/preferences.h"
#include "game/flow/scenes.h"
#include "support/sdk_world.h"

namespace kesto::test {

// The whole game, in its third level, of a player who has these integers stored.
class StoreWorld : public SdkWorld {
 public:
  explicit StoreWorld(std::map<std::string, int> stored, bool creative = false)
      : SdkWorld(SetupOf(std::move(stored), creative)) {
    EnterLevel();
  }

  void Relaunch() {
    Restart();
    EnterLevel();
  }

 private:
  static SdkSetup SetupOf(std::map<std::string, int> stored, bool creative) {
    SdkSetup setup;
    setup.options.creative = creative;
    stored.emplace("Level", 2);
    setup.compose = [stored](const Options& options) {
      for (const auto& [key, value] : stored) {
        if (!Prefs().Has(key)) Prefs().SetInt(key, value);
      }
      ComposeTowPuzzle(options);
    };
    return setup;
  }

  // Once the SDK has started: a quit before then ends no session, and the next start says so.
  void EnterLevel() {
    RunUntilStarted();
    Play("wait-text \"Level 3\"");
  }
};

}  // namespace kesto::test
