#include "game/flow/game_manager.h"

#include <climits>

#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "engine/base/random.h"
#include "engine/runtime/clock.h"
#include "game/coins/coin_manager.h"
#include "game/flow/ab_data_holder.h"
#include "game/flow/once_completed.h"
#include "game/framework/stored_index.h"
#include "game/panels/game_panel.h"
#include "game/panels/rate_us_controller.h"
#include "game/panels/tap_hold.h"
#include "game/panels/ui_manager.h"
#include "game/scenery/effects.h"
#include "game/scenery/environment_manager.h"
#include "game/tutorial/tutorial_panel.h"

namespace kesto::tow {
namespace {

// The levels before this index teach, and are not drawn again once the campaign is over.
constexpr int kFirstReplayIndex = 14;
constexpr int kRateUsLevel = 2, kFirstLevelWithAds = 3;

IntegrationEvents& Reports() { return Sdk().GameEventManager().IntegrationEvents(); }

}  // namespace

int GameManager::LevelsPassed() { return StoredIndex("Level", INT_MAX); }

void GameManager::OnWake() {
  _uiManager = Managers::UIManager::InScene();
  _fxController = Scene().Find<FXController>();
  _coinManager = Scene().Find<CoinManager>();
  _rateUsController = Scene().Find<RateUsController>();
  _abDataHolder = Scene().Find<ABDataHolder>();
  _environmentManager = Object().Get<EnvironmentManager>();
  Time().targetFrameRate = 30;
}

void GameManager::OnStart() {
  _level = LevelsPassed();
  _isSpecial = Prefs().GetInt("SpecialLevel") != 0 && !specialLevels.empty();
  _isSpecial ? SpecialLevelStartProgress() : StartProgression();
  OnceCompleted(Sdk().GameEventManager(), {this, &GameManager::OnGameEventManagerInitialized});
  _routine = StartRoutine(ReplyInterstitialIsOpened());
}

void GameManager::StartProgression() {
  for (const auto& level : levels) level->SetActive(false);
  levels.at(_level < std::ssize(levels) ? _level : ReplayIndex())->SetActive(true);
  ++_level;
  _uiManager->SetLevelText(fmt::format("Level {}", _level));
  if (_level >= kFirstLevelWithAds) AdsController::Instance->GetBanner();
}

int GameManager::ReplayIndex() const {
  const int count = std::ssize(levels), first = count > kFirstReplayIndex ? kFirstReplayIndex : 0;
  int index = Prefs().GetInt("ReplyCount");
  if (Prefs().GetInt("IsReply") == 0 || index < first || index >= count) {
    index = Rng().Range(first, count);
    Prefs().SetInt("ReplyCount", index);
  }
  return index;
}

void GameManager::SpecialLevelStartProgress() {
  _environmentManager->Passive();
  const int index = StoredIndex("SpecialID", specialLevels.size());
  specialLevels[index]->SetActive(true);
  Prefs().SetInt("SpecialID", (index + 1) % std::ssize(specialLevels));
  _uiManager->SetLevelText("Special Level");
}

void GameManager::OnGameEventManagerInitialized() {
  _isSpecial ? Reports().NewTrackingEvent("SpecialLevelStarted") : Reports().StartLevel(_level, 0);
}

Routine GameManager::ReplyInterstitialIsOpened() {
  if (const int seconds = _abDataHolder->ReplyInterval(); seconds != 0) co_await Seconds(seconds);
  _replyInterstitial = true;
}

float GameManager::TweenDuration() const { return _abDataHolder->TweenDuration(); }

void GameManager::RotateButtonActive() { GamePanel::RotateButtonActive(); }

void GameManager::LevelEndCoinCalculator() { levelEndCoin = Rng().Range(100, 130); }

Routine GameManager::LevelCompleted() {
  if (auto* tutorial = Scene().Find<TutorialPanel>()) tutorial->Object().SetActive(false);
  LevelEndCoinCalculator();
  levelCompleted = true;
  _fxController->PlayConfetti();
  // It comes up under a finger that may still be busy with the level.
  if (_level == kRateUsLevel) {
    _rateUsController->SetPanelActive(true);
    HoldTaps();
  }
  if (SceneObject* puzzleCanvas = Scene().FindByTag("PuzzleCanvas")) puzzleCanvas->SetActive(false);
  StoreWin();

  co_await Seconds(2);
  _uiManager->SetGamePanelActive(false);
  _uiManager->SetWinPanelActive(true, false);
  if (_level >= kFirstLevelWithAds) AdsController::Instance->GetInterstitial();
}

// In one frame, and so in one commit: a quit or a kill at any moment leaves the report, the passed level
// and its plain coins all stored or none of them, and the next start neither replays the level, nor
// repeats a retry's draw, nor reports the level again.
void GameManager::StoreWin() {
  if (_isSpecial) {
    Reports().NewTrackingEvent("SpecialLevelCompleted");
    Prefs().SetInt("SpecialLevel", 0);
  } else {
    Reports().FinishLevel(true, _level, 0, 100);
    Prefs().SetInt("Level", _level);
  }
  Prefs().SetInt("IsReply", 0);
  _coinManager->RewardMultiply(levelEndCoin, 1);
  _coinsPaid = levelEndCoin;
}

void GameManager::LevelFailed() {
  _uiManager->SetGamePanelActive(false);
  _uiManager->SetFailPanelActive(true);
}

void GameManager::Reply() {
  if (IsWon()) return;
  if (!IsCreativeBuild) {
    if (_replyInterstitial && _level >= kFirstLevelWithAds) AdsController::Instance->GetInterstitial();
    _routine.Stop();
    Prefs().SetInt("IsReply", 1);
    // One less than the start reported: analytics may rely on that.
    Reports().FinishLevel(false, _level - 1, 0, 0);
  }
  Next();
}

void GameManager::SkipLevel() {
  if (IsWon()) return;
  if (IsCreativeBuild) return PassLevel();
  if (!_uiManager->CheckRewardedAd()) return;
  _routine.Stop();
  AdsController::Instance->GetRewarded(skipRewarded, "SkipLevel", "1", RewardedType::SkipLevel);
}

void GameManager::Skip(const std::string&, const std::string&, bool) {
  AdsController::Instance->UnSubRewarded(skipRewarded);
  // The level goes on under the ad, and its last car may have reached the truck meanwhile.
  if (IsWon()) return;
  Log::Info("SkipLevel{}", std::string(56, '!'));
  PassLevel();
}

void GameManager::PassLevel() {
  Prefs().SetInt("Level", _level);
  Prefs().SetInt("IsReply", 0);
  Reports().SkipLevelRewardApplied();
  Next();
}

void GameManager::NextLevel(bool isRewarded, int multiplier) {
  if (std::exchange(_paid, true)) return;
  // The plain coins came with the win; a multiplier adds what lies beyond them.
  const int earned = isRewarded ? levelEndCoin * multiplier : levelEndCoin;
  if (earned > _coinsPaid) _coinManager->AddCoin(earned - std::exchange(_coinsPaid, earned));
  _routine.Stop();
  Prefs().SetInt("IsReply", 0);
  CallAfter(*this, 2, [this] { Next(); });
}

void GameManager::Next() { Scene().Load(Scene().ActiveIndex()); }

bool GameManager::CheckSpecialOffer() {
  if (_isSpecial) {
    Prefs().SetInt("SpecialLevel", 0);
    return false;
  }
  const int period = _abDataHolder->SpecialOfferPeriod();
  return period >= 1 && _level % period == 0;
}

}  // namespace kesto::tow
