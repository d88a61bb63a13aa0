/*
 * Connects buttons to the rest of the game: they send UI events, show badges, move or swap icons,
 * open links and skip a level through a rewarded ad. The ad button starts an ad on a click and
 * polls for its outcome on later updates.
 */
#include "economy/widgets/button_widgets.h"

#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/game_state_module.h"
#include "engine/runtime/device.h"

namespace kesto {

void UIEventDispatcher::DispatchUIEvent() { Sdk().UIManager().DispatchUIEvent(eventType, eventData); }

void UIButtonNotification::OnStart() {
  // None means no trigger, so a badge may follow a game event, a UI event, both or neither in each
  // direction.
  const auto subscribe = [](GameEventType gameEvent, UIEventType uiEvent, const OnEventSent& listener) {
    if (gameEvent != GameEventType::None) Sdk().GameEventManager().SubscribeGameEvent(gameEvent, listener);
    if (uiEvent != UIEventType::None) Sdk().UIManager().SubscribeUIEvent(uiEvent, listener);
  };
  subscribe(showOnGameEvent, showOnUIEvent, {this, &UIButtonNotification::ShowNotification});
  subscribe(hideOnGameEvent, hideOnUIEvent, {this, &UIButtonNotification::HideNotification});
  HideNotification({});
}

void UIButtonIconPosition::OnStart() {
  // An image takes precedence: its frame replaces any transform that was set.
  if (iconImage) iconTransform = iconImage->Frame();
}

void UIButtonIconPosition::OnPointerDown(const ui::PointerEvent&) {
  // The exchange returns the old value, so only the first press moves the icon, and a release
  // without a press does nothing.
  if (!std::exchange(_buttonPressed, true)) iconTransform->SetAnchoredPosition(anchoredPositionPressed);
}

void UIButtonIconPosition::OnPointerUp(const ui::PointerEvent&) {
  if (std::exchange(_buttonPressed, false)) iconTransform->SetAnchoredPosition(anchoredPositionNormal);
}

void UIToggleButton::OnToggle() {
  isOn = !isOn;
  ShowState();
}

void UIIngameRewardedAdButton::OnRewardedAdButtonClicked() {
  if (developmentMode) return Grant();
  // Clicks are ignored while an ad is still awaited.
  if (_ad.IsAwaited()) return;
  _ad.ownContextOnly = true;
  _ad.Show(rewardedAdContext);
}

void UIIngameRewardedAdButton::OnUpdate() {
  // No outcome yet and an outcome of false are treated alike: nothing is granted.
  if (_ad.TakeOutcome().value_or(false)) Grant();
}

void UIIngameRewardedAdButton::Grant() const {
  if (rewardedAdContext != "SkipLevel") return;
  Sdk().GameStateManager().SetCurrentState(GameState::GameOverVictory);
  Sdk().GameEventManager().IntegrationEvents().SkipLevelRewardApplied();
}

void URLOpener::OpenURL(const std::string& url) { ThisDevice().OpenUrl(url); }

}  // namespace kesto
