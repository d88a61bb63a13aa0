/*
 * Shows the score of a finished level and leads every answer to the same end: the reward is
 * collected, an interstitial may follow, and the main menu returns. Show clears what an earlier
 * showing left, then a button, the timer or a skip gives the answer, and TakeAnswer lets only the
 * first through. Turning the offer down collects at once, while accepting it waits for the ad's
 * callbacks. There the multiplication has to come before the collection, or it would miss the
 * reward.
 */
#include "economy/screens/ui_result_screen.h"

#include "core/ad_waits/result_interstitial.h"
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/game_state_module.h"
#include "core/modules/ui_module.h"
#include "economy/screens/screen_parts.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace kesto {
namespace {

constexpr int kReportedCurrency = 1;

void Announce(GameEventType event) { Sdk().GameEventManager().DispatchGameEvent(event, {}); }

void AdvanceLevel() {
  GameData<PlayerData>& player = Sdk().DataManager().GetPlayerData();
  const int coins = Sdk().DataManager().GetCurrency().Data().GetCurrencyByID(kReportedCurrency).amount;
  // The level is reported before it is raised, so passing level 7 reports 7 and saves 8.
  Sdk().GameEventManager().IntegrationEvents().FinishLevel(true, player.Data().currentLevel, coins, 1);
  ++player.Data().currentLevel;
  player.SaveAndRequestData();
}

void ReturnToMainMenu(const Ref<SceneObject>& screen, bool levelPassed) {
  Log::Info("Result Screen: Level {}", levelPassed ? "Passed" : "Failed");
  if (levelPassed) AdvanceLevel();
  Log::Info("Result Screen: Going back to main menu");
  if (screen) screen->SetActive(false);
  Sdk().GameStateManager().SetCurrentState(GameState::MainMenu);
}

}  // namespace

UIResultScreen::UIResultScreen() {
  _ad.onRewarded = [] {
    Log::Info("Result Screen: Rewarded Ad watched");
    Sdk().UIManager().MultiplyReward(Sdk().GameModManager().GetSettings().GetRewardMultiplierAfterAdWatch());
  };
  _ad.onFinished = [this] {
    Log::Info("Result Screen: Rewarded Ad dismissed");
    // This screen works by callbacks and never takes the outcome, so it ends the wait itself.
    _ad.Cancel();
    CollectAndLeave();
  };
}

void UIResultScreen::OnStart() {
  const glm::ivec2 size = Screen().Size();
  coinRotateImage->sprite = coinRotateCamera->RenderToTexture(size.x, size.y);
  coinRotateImage->Object().SetActive(true);
  worldObjects->SetActive(true);
  InitializeResultScreen();
}

void UIResultScreen::Show(int score, int bestScore, bool success, bool, bool skip, float autoCloseSeconds) {
  // A timer left from an earlier showing would otherwise answer this one, and an ad still followed
  // would collect its reward.
  StopAllRoutines();
  _ad.Cancel();
  _answered = false;
  _levelPassed = success;
  SetTextIfPresent(scoreText, success
                                  ? scorePrefixTextSuccess + std::to_string(score) + scoreSuffixTextSuccess
                                  : scorePrefixTextFail + std::to_string(score) + scoreSuffixTextFail);
  SetTextIfPresent(bestScoreText, bestScorePrefixText + std::to_string(bestScore) + bestScoreSuffixText);
  // The ad is offered only for a passed level with an ad ready. Otherwise the continue button
  // stands alone.
  SetUpButtons(success && Sdk().AdManager().RewardedAdReadyToShow(false));
  // This has to come after _answered is cleared, or the answer would be dropped. The screen is not
  // activated on this path.
  if (skip) return OnRejectOfferButtonClicked();

  Object().SetActive(true);
  // Zero starts the timer too. Only a negative value leaves it out.
  if (autoCloseSeconds >= 0) StartRoutine(AutoClose(autoCloseSeconds));
}

void UIResultScreen::SetUpButtons(bool offersAd) {
  ResetScale(*adWatchButton);
  ResetRejectButton(*rejectOfferButton);
  ResetScale(*continueButton);
  SetTextIfPresent(adWatchButtonText, rewardedAdButtonLabel);
  SetTextIfPresent(rejectOfferButtonText, rejectOfferButtonLabel);
  SetTextIfPresent(continueButtonText, continueButtonLabel);
  for (const auto& button : {rejectOfferButton, adWatchButton, continueButton}) {
    SetInteractable(button, true);
    // With an offer, the reject and ad buttons show and continue is hidden. Without one it is the
    // reverse.
    SetButtonActive(button, button == continueButton ? !offersAd : offersAd);
  }
}

Routine UIResultScreen::AutoClose(float seconds) {
  co_await Seconds(seconds);
  // Running out of time counts as turning the offer down, and does nothing if the player has
  // already answered.
  OnRejectOfferButtonClicked();
}

bool UIResultScreen::TakeAnswer() {
  for (const auto& button : {rejectOfferButton, adWatchButton, continueButton}) {
    SetInteractable(button, false);
  }
  // Disabled buttons do not stop the timer, which calls its handler directly, so the flag decides:
  // the first call gets true and later ones false until Show clears it.
  return !std::exchange(_answered, true);
}

void UIResultScreen::OnAdWatchButtonClicked() {
  if (!TakeAnswer()) return;
  // In development mode the reward and the end do not wait for the ad, so the collection can be
  // announced before the acceptance below.
  _ad.Show("ExtraCoin", developmentMode);
  Log::Info("Result Screen: Show Rewarded Ad");
  Announce(GameEventType::OnRewardMultiplyAccepted);
}

void UIResultScreen::OnRejectOfferButtonClicked() {
  if (!TakeAnswer()) return;
  Log::Info("Result Screen: Rewarded Ad offer rejected");
  CollectAndLeave();
  // CollectAndLeave has already announced the collection, so listeners hear of the rejection after
  // it.
  Announce(GameEventType::OnRewardMultiplyRejected);
}

void UIResultScreen::CollectAndLeave() {
  Log::Info("Result Screen: Reward Collected");
  Sdk().UIManager().CollectReward();
  Announce(GameEventType::OnRewardCollected);
  // On the host, and with nothing of the screen but a reference, so that a passed level counts even if the
  // screen is gone by the end of the interstitial.
  Sdk().StartRoutine(ShowResultInterstitial(
      !developmentMode, [screen = Ref<SceneObject>(Object()), levelPassed = _levelPassed] {
        // The result was copied when the routine was started, so a later Show cannot change which
        // level outcome is recorded.
        ReturnToMainMenu(screen, levelPassed);
      }));
}

void UIResultScreen::SetInteractable(const Ref<ui::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

void UIResultScreen::SetButtonActive(const Ref<ui::Button>& button, bool active) {
  if (button) button->Object().SetActive(active);
}

}  // namespace kesto
