/*
 * Ties a button and an optional loading toggle to the readiness of a rewarded ad. Refresh sets
 * both from the current state and runs on enabling, after the start, and when the ad service
 * reports a video loaded or closed. A click is passed to the economy's active screen, if there is
 * one.
 */
#include "example/economy/widgets/kesto_rewarded_button.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime/container.h"
#include "example/economy/game_economics_controller.h"
#include "services/mediation/mopub.h"

namespace kesto::example {

void KestoRewardedButton::OnStart() {
  if (!FindButton()) return GiveUp("Add a button component to this object.");
  if (!GameEconomicsController::Instance || !Economics().IsInitCompleted()) {
    return GiveUp("Game economics module is not initialized.");
  }

  rewardedButton->Clicked.Add(this, [] {
    if (IGameEconomicsScreen* screen = Economics().ActiveScreen()) screen->OnRewardedButtonClicked();
  });
  StartRoutine(WaitUntilGameEconomicsInitialized());
}

Routine KestoRewardedButton::WaitUntilGameEconomicsInitialized() {
  while (!Economics().IsInitCompleted()) co_await NextFrame();
  Refresh();
  // The ad unit is ignored, since Refresh asks the ad manager anew.
  const auto refresh = [this](const std::string& /*adUnitID*/) { Refresh(); };
  Service<IMoPub>().OnRewardedVideoLoadedEvent.Add(this, refresh);
  Service<IMoPub>().OnRewardedVideoClosedEvent.Add(this, refresh);
}

void KestoRewardedButton::OnUpdate() {
  if (loadingToggle && Input().KeyWentDown("A")) loadingToggle->SetOn(!loadingToggle->IsOn());
}

// OnStart and Refresh both look the button up here, so either may come first; a reference already
// set is kept.
bool KestoRewardedButton::FindButton() {
  if (!rewardedButton) {
    rewardedButton = Object().Get<ui::Button>();
    if (loadingToggle) loadingToggle->interactable = false;
  }
  return static_cast<bool>(rewardedButton);
}

void KestoRewardedButton::GiveUp(const char* reason) {
  Log::Error("{} {} Destroying myself 3...2..1.", LOG_TAG, reason);
  DestroyBehaviour();
}

void KestoRewardedButton::Refresh() {
  if (!FindButton()) return;
  // Development mode counts as ready without an ad. With no controller the button stays off and
  // the toggle on.
  const bool usable = GameEconomicsController::Instance &&
                      (Economics().DevelopmentMode() || Sdk().AdManager().RewardedAdReadyToShow(false));
  rewardedButton->interactable = usable;
  if (loadingToggle) loadingToggle->SetOn(!usable);
}

}  // namespace kesto::example
