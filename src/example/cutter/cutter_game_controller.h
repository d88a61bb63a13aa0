#pragma once

#include <string>

#include "core/modules/game_state_module.h"
#include "engine/scene/behaviour.h"

namespace kesto::example {

// The example game's link to the SDK. It follows the game states, sizes each level by its number, reports
// start and progress, and hands a level's end to the economy add-on's screens.
class CutterGameController final : public Behaviour {
 public:
  static constexpr float MINIMUM_PROGRESS_FOR_RETRY = 0;
  static inline Ref<CutterGameController> Instance;

  // The level's parameters, which the play field reads.
  float GameSpeedMultiplier = 2;     // Units per second.
  float CatchUpSpeedMultiplier = 2;  // Times that speed, on top of it, while a gap closes.
  float MinWhiteZoneSize = 1, MaxWhiteZoneSize = 3;
  float MinColorZoneSize = 0.5f, MaxColorZoneSize = 1.5f;

  // The player's level, from the SDK's player record.
  static int CurrentLevel();
  // Whether a rewarded ad has paid out during this turn.
  bool RewardedAdWatched() const { return _rewardedAdWatched; }

  void OnSuccessfulCut();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnKestoSDKStarted();
  void OnGameStateChanged(GameState state);
  void OnWatchRewardedAd(const std::string& context, const std::string& adUnitID, bool isSecondary);
  void OnLevelProgressed(const EventData& data);
  void OnCoreGameEvent(const EventData& data);

  void SetupCurrentLevel();
  void OnLevelFailed();
  void OnLevelPassed();

  bool _rewardedAdWatched = false, _firstTry = true;
  float _progression = 0;
  int _cutCount = 0, _cutsNeeded = 1;
};

}  // namespace kesto::example
