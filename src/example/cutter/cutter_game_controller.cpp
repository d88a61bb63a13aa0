/*
 * Runs the example game's round on the SDK's game states. Once the SDK has started, entering
 * MainMenu sizes the level, a press moves on to CoreGame, and successful cuts add up to
 * GameOverVictory, while a defeat may first lead to one retry offer. Most of the work hangs on
 * OnGameStateChanged, so setting a state is what triggers the next step. Progress is sent out
 * through ReportProgress, and _progression is filled from the level progress event.
 */
#include "example/cutter/cutter_game_controller.h"

#include <algorithm>
#include <cmath>

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/util/kesto_extensions.h"
#include "core/util/saturating.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "example/cutter/debug_keys.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {
namespace {

constexpr int kCoinCurrencyID = 1;

void ReportProgress(int level, float progress) {
  IntegrationEvents& events = Sdk().GameEventManager().IntegrationEvents();
  events.SetLevelProgress(level, progress);
  events.TrackLevelProgress(level, progress);
}

}  // namespace

int CutterGameController::CurrentLevel() { return Sdk().DataManager().GetPlayerData().Data().currentLevel; }

void CutterGameController::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return;
}

void CutterGameController::OnStart() {
  Sdk().SubscribeToKestoSDKStartedEvent({this, &CutterGameController::OnKestoSDKStarted});
}

void CutterGameController::OnKestoSDKStarted() {
  // Subscribed before the first state is set, because that change to MainMenu is what builds the
  // first level.
  Sdk().GameStateManager().SubscribeStateChange({this, &CutterGameController::OnGameStateChanged});
  Sdk().GameStateManager().SetCurrentState(GameState::MainMenu);
  Sdk().AdManager().ShowBannerAd(MoPubBase::AdPosition::BottomCenter, MoPubBase::MaxAdSize::Width320Height50);
  Sdk().AdManager().SubscribeRewardedAdRewarded({this, &CutterGameController::OnWatchRewardedAd});
  IGameEventManager& events = Sdk().GameEventManager();
  events.SubscribeGameEvent(GameEventType::OnLevelProgress, {this, &CutterGameController::OnLevelProgressed});
  events.SubscribeGameEvent(GameEventType::OnCoreGameEvent, {this, &CutterGameController::OnCoreGameEvent});
}

void CutterGameController::OnUpdate() {
  HandleDebugKeys();
  // The press counts in MainMenu alone; in the other states it starts nothing.
  if (!Input().WorldPressed() || Sdk().GameStateManager().GetCurrentState() != GameState::MainMenu) return;
  Sdk().GameStateManager().SetCurrentState(GameState::CoreGame);
  const int coins = Sdk().DataManager().GetCurrency().Data().GetCurrencyByID(kCoinCurrencyID).amount;
  Sdk().GameEventManager().IntegrationEvents().StartLevel(CurrentLevel(), coins);
}

void CutterGameController::OnGameStateChanged(GameState state) {
  if (state == GameState::MainMenu) SetupCurrentLevel();
  if (state == GameState::GameOverDefeat) OnLevelFailed();
  if (state == GameState::GameOverVictory) OnLevelPassed();
}

void CutterGameController::SetupCurrentLevel() {
  Log::Info("Building Level: {}", CurrentLevel());
  // A damaged record must not stretch the zones without end.
  const auto level = static_cast<float>(std::max(CurrentLevel(), 0));
  // Grows with the natural logarithm: levels 0 and 1 need 5 cuts, level 10 needs 8 and level 100
  // needs 10. The inner max keeps level 0 away from the logarithm of zero.
  _cutsNeeded = static_cast<int>(std::ceil(std::log(std::max(level, 1.f)) + 5));

  // Zones shrink to half their size by level 100.
  const auto shrunk = [level](float size) { return size - std::min(size / 2, size / 2 * level / 100); };
  // At level 50 a quarter is gone, so white zones run from 0.75 to 2.25; from level 100 on they
  // stay at 0.5 to 1.5.
  MinWhiteZoneSize = shrunk(1);
  MaxWhiteZoneSize = shrunk(3);
  MinColorZoneSize = shrunk(0.5f);
  MaxColorZoneSize = shrunk(1.5f);
  // Five percent faster per level: level 10 gives about 3.26 and 6.52. Both caps are 2.5 times
  // their base, so both are reached at level 19.
  const float pace = std::pow(1.05f, level);
  GameSpeedMultiplier = std::min(5.f, 2 * pace);
  CatchUpSpeedMultiplier = std::min(10.f, 4 * pace);

  _rewardedAdWatched = false;
  _firstTry = true;
  _progression = 0;
  _cutCount = 0;
}

void CutterGameController::OnSuccessfulCut() {
  const int level = CurrentLevel();  // A victory moves it on.
  // The count stops at _cutsNeeded, so the reported share never exceeds 1; 2 cuts of 5 report 0.4.
  _cutCount = std::min(_cutCount + 1, _cutsNeeded);
  if (_cutCount == _cutsNeeded) Sdk().GameStateManager().SetCurrentState(GameState::GameOverVictory);
  ReportProgress(level, static_cast<float>(_cutCount) / _cutsNeeded);
}

void CutterGameController::OnLevelFailed() {
  // Only the first defeat since the last setup gets the offer, and with a minimum of 0 even a
  // level without a cut qualifies. Nothing is reported then; the next defeat goes to the result
  // screen.
  if (_firstTry && _progression >= MINIMUM_PROGRESS_FOR_RETRY) {
    _firstTry = false;
    Sdk().GameStateManager().SetCurrentState(GameState::AdBreak);
    Economics().ShowRetryScreen(CurrentLevel(), RewardType::Revive);
  } else {
    ReportProgress(CurrentLevel(), _progression);
    Economics().ShowResultScreen(false, CurrentLevel());
  }
}

void CutterGameController::OnLevelPassed() {
  // The report and the result screen name the level just played, so both come before the record
  // moves on to the next one.
  ReportProgress(CurrentLevel(), _progression);
  Economics().ShowResultScreen(true, CurrentLevel());
  GameData<PlayerData>& player = Sdk().DataManager().GetPlayerData();
  player.Data().currentLevel = SaturatingAdd(CurrentLevel(), 1);
  player.SaveAndRequestData();
}

void CutterGameController::OnWatchRewardedAd(const std::string&, const std::string&, bool) {
  // Whatever the ad's context, it counts until the next setup or the reset event clears the flag.
  _rewardedAdWatched = true;
}

void CutterGameController::OnLevelProgressed(const EventData& data) {
  _progression = static_cast<float>(KestoExtensions::FromInvariantStringToDouble(data.at(1)));
}

void CutterGameController::OnCoreGameEvent(const EventData& data) {
  // The emptiness test must come first, since the event may carry no data.
  if (!data.empty() && data[0] == "Rewarded_Ad_Watch_Reset") _rewardedAdWatched = false;
}

}  // namespace kesto::example
