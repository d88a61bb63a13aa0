#pragma once

#include <map>
#include <string>

#include "game/flow/game_manager.h"
#include "support/sdk_world.h"

namespace kesto::test {

// Remote values with which the ad module lets every interstitial through, so that only the game's own rules
// are left: from level 3 on, after a win, and after a retry once the attempt has lasted four seconds.
inline constexpr char kEagerAds[] =
    R"({"secondsBeforeLoadingFirstInterstitial": 0, "secondsBeforeLoadingNextInterstitial": 0,
  "secondsBeforeFirstInterstitialFirstSession": 0, "secondsBeforeFirstInterstitial": 0, "interstitialAfterLevel": 0,
  "secondsNeededForNextInterstitial": 0, "interstitialAdFrequency": -1, "ReplyInterval": 4})";

struct GameSetup {
  // Integer preferences that the first run finds: {{"Level", 4}, {"CoinCount", 500}}.
  std::map<std::string, int> stored;
  // The JSON object of remote values.
  std::string remoteValues;
  bool creative = false;
  // As in SdkSetup.
  std::map<std::string, std::string> assetPatches;
};

// A run of the whole game, past the consent popup and in the first frame of its level.
class GameWorld : public SdkWorld {
 public:
  explicit GameWorld(const GameSetup& setup = {});

  tow::GameManager& Game() const { return tow::GameManager::InScene(); }
  // The asset name of the level being played: "levels/07".
  std::string LevelAsset() const;

  // Runs until the scene of the next attempt has started.
  void AwaitNextAttempt();
  // Wins the level by taps, and runs until a panel has taken the game panel's place.
  void Win();
  // Plays tests/scripts/NAME.script.
  void PlayScript(const std::string& name);
};

}  // namespace kesto::test
