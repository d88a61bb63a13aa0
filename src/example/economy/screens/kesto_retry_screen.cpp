/*
 * Offers a second chance while a bar drains. The countdown running out, the ad's outcome and the
 * reject button, with or without an interstitial, all lead to End, which sets the game state,
 * raises the result and closes the screen. StopWaiting is the shared cleanup by which one way of
 * ending calls off the others.
 */
#include "example/economy/screens/kesto_retry_screen.h"

#include "core/modules/ad_module.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/runtime/clock.h"
#include "example/economy/game_economics_controller.h"
#include "example/economy/reporting.h"

namespace kesto::example {
namespace {

// A value for which EnumName gives no name appears as its number, so labels and analytics still
// have text.
std::string NameOf(RewardType type) {
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

std::string QuestionOf(RewardType type) {
  if (type == RewardType::Revive) return "Second\nChance?";
  return type == RewardType::SkipLevel ? "Pass?" : NameOf(type);
}

}  // namespace

KestoRetryScreen::KestoRetryScreen() {
  _rewardedAd.endsWithoutAd = false;
  _rewardedAd.grantsAfterAsking = true;
  _rewardedAd.onRewarded = [] { Log::Info("Retry screen: second chance acquired"); };
  _rewardedAd.onFinished = [] { Log::Info("Retry screen dismiss second chance"); };
}

void KestoRetryScreen::Setup(int level, RewardType rewardType) {
  // Clears what an earlier showing may have left running. It must come before _offerOpen is set,
  // because it sets that flag to false.
  StopWaiting();
  _level = level;
  _rewardType = rewardType;
  _offerOpen = true;
  Object().SetActive(true);
  rewardedText->SetText(NameOf(rewardType));
  middleText->SetText(QuestionOf(rewardType));
  durationFGImage->fillAmount = 1;
  StartRoutine(RetryCountdown());
  OnScreenOpened.Raise();
  ReportLevelEnd(false, level, Economics().GetTotalCoins());
  Log::Info("Retry Screen: Starting countdown..");
}

Routine KestoRetryScreen::RetryCountdown() {
  while (durationFGImage->fillAmount > 0) {
    // The bar is the timer itself. With 8 seconds in total, a frame of 0.04 seconds takes off
    // 0.005; the clamp makes the last step land on 0, which ends the loop.
    durationFGImage->fillAmount =
        Clamp01(durationFGImage->fillAmount - Time().Delta() / countDownTotalSeconds);
    co_await EndOfFrame();
  }
  End(false);
}

void KestoRetryScreen::OnRewardedButtonClicked() {
  if (!_offerOpen) return;
  Log::Info("Retry screen: Rewarded ad show..");
  // Stops the countdown, which could otherwise run out and end the game during the ad.
  StopAllRoutines();
  SetGameState(GameState::AdBreak);
  _rewardedAd.Show(NameOf(_rewardType), Economics().DevelopmentMode());
  Dispatch(GameEventType::OnRetryAccepted);
}

void KestoRetryScreen::OnUpdate() {
  // The outcome is polled here because the ad's callbacks only log. It is empty until there is
  // one; then true continues the game and false ends it.
  const std::optional<bool> rewarded = _rewardedAd.TakeOutcome();
  if (!rewarded) return;
  Log::Info("Retry screen: update call on dismiss");
  Log::Info("Retry screen unsubscribe events");
  End(*rewarded);
}

void KestoRetryScreen::OnRejectButtonClicked() {
  if (!_offerOpen || _waitingForInterstitial) return;
  Log::Info("Retry Screen: Reject offer button clicked");
  Dispatch(GameEventType::OnRetryRejected);
  IAdManager& ads = Sdk().AdManager();
  if (!ads.InterstitialAdReadyToShow()) return End(false);
  // Set before the ad is shown, so that another tap on reject is ignored and StopWaiting knows
  // there is a subscription to remove.
  _waitingForInterstitial = true;
  ads.SubscribeInterstitialAdFinished({this, &KestoRetryScreen::OnInterstitialFinished});
  ads.ShowInterstitialAd();
}

void KestoRetryScreen::OnInterstitialFinished(const std::string&, const std::string&) {
  Log::Info("Result Screen: Finished wathcing interstitial ad");
  End(false);
}

void KestoRetryScreen::End(bool continueGame) {
  Log::Info("Retry Screen: {} game", continueGame ? "Continue" : "End");
  StopWaiting();
  SetGameState(continueGame ? GameState::CoreGame : GameState::MainMenu);
  RetryScreenResulted.Raise(continueGame, _rewardType);
  Economics().CloseActiveScreen();
}

void KestoRetryScreen::StopWaiting() {
  _offerOpen = false;
  StopAllRoutines();
  _rewardedAd.Cancel();
  if (std::exchange(_waitingForInterstitial, false)) {
    Sdk().AdManager().UnsubscribeInterstitialAdFinished({this, &KestoRetryScreen::OnInterstitialFinished});
  }
}

void KestoRetryScreen::CloseScreen() {
  StopWaiting();
  Object().SetActive(false);
  OnScreenClosed.Raise();
  SendAnalyticsEvent(
      {"GEM_Retry_Screen_Closed", "level_id", std::to_string(_level), "reward_type", NameOf(_rewardType)});
}

}  // namespace kesto::example
