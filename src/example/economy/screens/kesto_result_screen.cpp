/*
 * Takes a finished level from its result to the main menu. Setup opens the offer; the end of the
 * rewarded ad or the reject button leads to Collect, which closes the offer, pays, and goes on to
 * ReturnToMainMenu, directly or after an interstitial. _rewardMultiplied, set when the ad grants
 * its reward, decides both the sum paid and whether an interstitial may follow.
 */
#include "example/economy/screens/kesto_result_screen.h"

#include "core/ad_waits/result_interstitial.h"
#include "engine/base/log.h"
#include "example/economy/game_economics_controller.h"
#include "example/economy/reporting.h"

namespace kesto::example {

KestoResultScreen::KestoResultScreen() {
  _rewardedAd.endsWithoutAd = false;
  // An interstitial in the ad's place leaves the screen open, and the reject button then pays the reward.
  _rewardedAd.standInEnds = false;
  _rewardedAd.onRewarded = [this] {
    Log::Info("Result Screen: Rewarded Ad watched");
    // Only noted here; Collect pays when the ad has finished.
    _rewardMultiplied = true;
  };
  _rewardedAd.onFinished = [this] {
    Log::Info("Result Screen: Rewarded Ad dismissed");
    Collect();
  };
}

void KestoResultScreen::Setup(bool success, int levelNo, int levelID) {
  passedLook->SetActive(success);
  failedLook->SetActive(!success);
  Object().SetActive(true);
  // A failed level earns nothing, so the screen keeps the reward it last showed.
  if (success) _baseReward = GameEconomicsController::GetLevelCoins(levelNo);
  coinAmountText->SetText(std::to_string(Economics().GetTotalCoins()));
  earnAmountText->SetText("+" + std::to_string(_baseReward));
  // With a base reward of 50 and the default multiplier of 3, the two labels read "+50" and "150".
  multipliedEarnAmountText->SetText(std::to_string(_baseReward * multiplier));
  _levelPassed = success;
  _levelID = levelID;
  _rewardMultiplied = false;
  _offerOpen = true;
  OnScreenOpened.Raise();
}

void KestoResultScreen::OnRewardedButtonClicked() {
  if (!_offerOpen) return;
  _rewardedAd.Show("ExtraCoin", Economics().DevelopmentMode());
  Log::Info("Result Screen: Show Rewarded Ad");
  Dispatch(GameEventType::OnRewardMultiplyAccepted);
}

void KestoResultScreen::OnRejectOfferButtonClicked() {
  if (!_offerOpen) return;
  Dispatch(GameEventType::OnRewardMultiplyRejected);
  Collect();
}

void KestoResultScreen::Collect() {
  // Closed before anything is paid, so that a further tap on either button returns early.
  _offerOpen = false;
  _rewardedAd.Cancel();
  if (_levelPassed) Economics().AddCoins(_rewardMultiplied ? _baseReward * multiplier : _baseReward);
  if (handleInterstitialAds && !_rewardMultiplied) {
    Sdk().StartRoutine(WaitForInterstitialCompleted());
  } else {
    ReturnToMainMenu();
  }
}

Routine KestoResultScreen::WaitForInterstitialCompleted() {
  co_await ShowResultInterstitial(!Economics().DevelopmentMode(), [this] { ReturnToMainMenu(); });
}

void KestoResultScreen::ReturnToMainMenu() {
  Log::Info("Result Screen: Level {}", _levelPassed ? "Passed" : "Failed");
  // Runs after Collect has paid, so the total reported follows the reward.
  ReportLevelEnd(_levelPassed, _levelID, Economics().GetTotalCoins());
  Log::Info("Result Screen: Going back to main menu");
  SetGameState(GameState::MainMenu);
  ResultScreenResulted.Raise(_rewardMultiplied, _levelID, Economics().GetTotalCoins());
  Economics().CloseActiveScreen();
}

void KestoResultScreen::CloseScreen() {
  // Closing pays nothing: an offer still open is dropped together with the wait for its ad.
  _offerOpen = false;
  _rewardedAd.Cancel();
  Object().SetActive(false);
  OnScreenClosed.Raise();
  SendAnalyticsEvent({"GEM_Result_Screen_Closed", "level_id", std::to_string(_levelID), "base_reward",
                      std::to_string(_baseReward), "multiplier", std::to_string(multiplier)});
}

}  // namespace kesto::example
