#pragma once

#include <vector>

#include "game/flow/ads_controller.h"
#include "game/puzzle/level_flow.h"

namespace kesto::tow {

class ABDataHolder;
class CoinManager;
class EnvironmentManager;
class FXController;
class RateUsController;
namespace Managers {
class UIManager;
}

// One attempt at a level: it picks the level, reports to the SDK, times the ads and pays the coins.
// Every way out of an attempt loads the scene again, and the next one knows only the stored keys:
//   "Level"         normal levels passed, and so the index of the next one
//   "IsReply"       1 when the attempt is a retry
//   "ReplyCount"    the index being played once the campaign is over and levels are drawn at random
//   "SpecialLevel"  1 when the attempt plays a special level
//   "SpecialID"     the index of the next special level
class GameManager : public LevelFlow {
 public:
  // Throws when the scene has none.
  static GameManager& InScene() { return *Ref<GameManager>(Scene().Find<GameManager>()); }
  // The stored "Level", or 0 in place of a number that cannot be one.
  static int LevelsPassed();

  // The groups, in play order.
  std::vector<Ref<SceneObject>> levels, specialLevels;
  // The number shown and reported; on a special level, that of the level before.
  int _level = 0;
  // What the won level earned.
  int levelEndCoin = 0;
  RewardEvent skipRewarded;

  bool SpecialLevel() const override { return _isSpecial; }
  float TweenDuration() const override;
  void RotateButtonActive() override;
  Routine LevelCompleted() override;
  void LevelFailed() override;

  // Retries the level.
  void Reply();
  // Passes the level for a rewarded ad.
  void SkipLevel();
  // Pays what the won level earned beyond its plain coins, and goes on. Only an attempt's first call counts.
  void NextLevel(bool isRewarded, int multiplier);
  // Whether an offer follows the won level. After a special level it also returns the game to normal ones.
  bool CheckSpecialOffer();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override { skipRewarded.Add(this, &GameManager::Skip); }
  void OnDisable() override { skipRewarded.Remove(this, &GameManager::Skip); }

  void StartProgression();
  int ReplayIndex() const;
  void SpecialLevelStartProgress();
  void OnGameEventManagerInitialized();
  Routine ReplyInterstitialIsOpened();
  void LevelEndCoinCalculator();
  void StoreWin();
  void Skip(const std::string& context, const std::string& adUnitID, bool isSecondary);
  void PassLevel();
  void Next();

  Ref<Managers::UIManager> _uiManager;
  Ref<FXController> _fxController;
  Ref<CoinManager> _coinManager;
  Ref<EnvironmentManager> _environmentManager;
  Ref<RateUsController> _rateUsController;
  Ref<ABDataHolder> _abDataHolder;
  // The timer that allows an interstitial on a retry, and whether it has run out.
  RoutineHandle _routine;
  bool _replyInterstitial = false;
  bool _isSpecial = false, _paid = false;
  // How much of what the level earned has been paid.
  int _coinsPaid = 0;
};

}  // namespace kesto::tow
