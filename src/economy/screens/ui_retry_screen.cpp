/*
 * Every opening of the offer goes through Open, which clears what an earlier offer left behind,
 * fills the texts and starts the countdown. From there the countdown, the reject button or the
 * outcome of the ad ends it. The ad's outcome is not handled in a callback: OnUpdate polls the
 * watch in each frame and passes the result to OnAdDismissed. All endings meet in Close, which
 * hides the object and sets the next game state.
 */
#include "economy/screens/ui_retry_screen.h"

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "economy/screens/screen_parts.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace kesto {

UIRetryScreen::UIRetryScreen() {
  _ad.grantsAfterAsking = true;
  // These callbacks only log. The screen itself acts on the result that OnUpdate takes from the
  // watch.
  _ad.onRewarded = [] { Log::Info("Retry screen: second chance acquired"); };
  _ad.onFinished = [] { Log::Info("Retry screen dismiss second chance"); };
}

void UIRetryScreen::InitializeRetryScreen() {
  // Sets the flag and reads its old value in one step, so OnStart after an early call by the game
  // does not subscribe a second time.
  if (std::exchange(_initialized, true)) return;
  const auto follow = [this](const EventData& data) {
    // An event that carries no ratio leaves the last known progress in place.
    _levelProgress = ProgressRatioOf(data).value_or(_levelProgress);
  };
  Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnLevelProgress, {this, follow});
}

void UIRetryScreen::Show(int score, int bestScore, int duration, const std::string& retryText,
                         const std::string& rejectText) {
  if (!Sdk().AdManager().RewardedAdReadyToShow(false)) {
    Log::Info("Retry Screen: Rewarded Ad is not ready to show");
    // The screen was not opened, yet Close still sets GameOverDefeat, so the caller gets its
    // answer through the game state here too.
    return EndGame();
  }
  SetScores(std::to_string(score), std::to_string(bestScore));
  Open(duration, retryText, rejectText);
}

void UIRetryScreen::ShowNoScore(int duration, const std::string& retryText, const std::string& rejectText) {
  SetScores("", "");
  Open(duration, retryText, rejectText);
}

void UIRetryScreen::SetScores(const std::string& score, const std::string& bestScore) {
  SetTextIfPresent(scoreText, scorePrefixText + score + scoreSuffixText);
  SetTextIfPresent(bestScoreText, bestScorePrefixText + bestScore + bestScoreSuffixText);
}

void UIRetryScreen::Open(int duration, const std::string& retryText, const std::string& rejectText) {
  // A countdown from an earlier opening would otherwise run on beside the new one and end the game
  // too early.
  StopAllRoutines();
  _ad.Cancel();
  retryButtonText->SetText(retryText);
  rejectButtonText->SetText(rejectText);
  _duration = duration;
  durationText->SetText(std::to_string(duration));
  durationFGImage->fillAmount = 0;

  Object().SetActive(true);
  ResetScale(*counterContainer);
  ResetScale(*rewardedAdButton);
  ResetRejectButton(*rejectOfferButton);
  StartRoutine(RetryCountdown(duration));
  Log::Info("Retry Screen: Starting countdown..");
}

Routine UIRetryScreen::RetryCountdown(int secondsLeft) {
  for (; secondsLeft > 0; --secondsLeft) {
    // With a duration of 5 the ring goes 1, 0.8, 0.6, 0.4, 0.2. Without the cast, integer division
    // would give 0 from the second step on. A duration of 0 never enters the loop, so it does not
    // divide by zero.
    durationFGImage->fillAmount = static_cast<float>(secondsLeft) / _duration;
    durationText->SetText(std::to_string(secondsLeft));
    co_await Seconds(1);
  }
  EndGame();
}

void UIRetryScreen::OnRetryButtonClicked() {
  if (_ad.IsAwaited()) return;
  Log::Info("Retry screen: Rewarded ad show..");
  // If the countdown ran on behind the ad, it would reach EndGame and cancel the watch before the
  // outcome is known.
  StopAllRoutines();
  Sdk().GameStateManager().SetCurrentState(GameState::AdBreak);
  _ad.Show(actionType == RetryScreenActionType::SkipLevel ? "SkipLevel" : "ExtraLife", developmentMode);
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnRetryAccepted, {});
}

void UIRetryScreen::OnRejectButtonClicked() {
  Log::Info("Retry Screen: Reject offer button clicked");
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnRetryRejected, {});
  EndGame();
}

void UIRetryScreen::OnUpdate() {
  // Read before TakeOutcome, so the trace shows the state as it was before the outcome was taken.
  const bool waiting = _ad.IsAwaited();
  const std::optional<bool> outcome = _ad.TakeOutcome();
  // A sample of the frames, for tracing an ad that never ends.
  if (EffectsRng().Range(0.f, 100.f) < 1) {
    Log::Info("{} : {}", BoolText(waiting), BoolText(outcome.has_value()));
  }
  if (!outcome) return;
  Log::Info("Retry screen: update call on dismiss");
  OnAdDismissed(*outcome);
}

void UIRetryScreen::OnAdDismissed(bool rewarded) {
  Log::Info("Retry screen unsubscribe events");
  if (!rewarded) return EndGame();
  IntegrationEvents& reports = Sdk().GameEventManager().IntegrationEvents();
  if (actionType == RetryScreenActionType::SkipLevel) {
    reports.SkipLevelRewardApplied();
    return Close("Skip level", GameState::GameOverVictory);
  }
  // The progress is the last ratio that the subscription saw, or 0 if none came. It is only
  // reported here, not applied to the level.
  reports.ResumeLevel(Sdk().DataManager().GetPlayerData().Data().currentLevel, _levelProgress,
                      IntegrationEvents::ResumeLevelSource::RewardedVideo);
  Close("Continue game", GameState::CoreGame);
}

// The state is set last, so whoever reacts to it finds the screen hidden and the watch cancelled.
void UIRetryScreen::Close(const char* reason, GameState nextState) {
  Log::Info("Retry Screen: {}", reason);
  _ad.Cancel();
  Object().SetActive(false);
  Sdk().GameStateManager().SetCurrentState(nextState);
}

}  // namespace kesto
