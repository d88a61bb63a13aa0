/*
 * Shows what a won level earned and offers two ways on. Continue leaves with the plain coins; the
 * rewarded button stops the sweeping marker and asks for an ad, after which NextLevel reads the
 * multiplier from where the marker stands. The slider's value is thus the one record of the
 * multiplier, shared by the button's text and the payout.
 */
#include "game/panels/win_panel.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/runtime/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/coins/coin_manager.h"
#include "game/flow/game_manager.h"
#include "game/panels/ui_manager.h"

namespace kesto::tow {

using Managers::UIManager;

void WinPanel::OnStart() { continueButton->Clicked.Add(this, &WinPanel::Continue); }

void WinPanel::OnEnable() {
  ShowEarned(1);
  CoinManager::uiAction->Raise(true);
}

void WinPanel::OnDisable() { CoinManager::uiAction->Raise(false); }

void WinPanel::ShowEarned(int multiplier) {
  coinText->SetText(fmt::format("+{}", GameManager::InScene().levelEndCoin * multiplier));
}

void WinPanel::Continue() { UIManager::LeaveWonLevel(); }

void WinPanel::CalculateFillValue(float value) {
  // The value is in percent and the bar runs from 0 to 1: 20 on top of 0.35 gives 0.55, shown as
  // 55, and anything past full stays at 1. Rounding keeps a float slightly under 55 from showing
  // as 54.
  const float amount = fillImage->fillAmount = Clamp01(fillImage->fillAmount + value / 100);
  percentText->SetText(fmt::format("% {}", std::lrint(amount * 100)));
  Prefs().SetFloat("FillValue", amount);
}

int MultiplierAt(float marker) {
  int best = 0;
  float start = 0;
  for (const auto [end, multiplier] : kMultiplierZones) {
    // The exchange yields this zone's start and moves it on to the next, and it has to stay in the
    // first operand, which is evaluated on each pass. A marker at 0.2 ends the first zone and
    // starts the second, so it gets 3 and not 2. Outside 0 to 1 the result is 0.
    if (marker >= std::exchange(start, end) && marker <= end) best = std::max(best, multiplier);
  }
  return best;
}

void WinPanelRewarded::OnStart() {
  rewardedButton->Clicked.Add(this, &WinPanelRewarded::ClickRewardButton);
  _routine = StartRoutine(Sweep());
}

// The amount is written after the marker has moved, so that what the frame shows is what a tap in the next
// one pays.
Routine WinPanelRewarded::Sweep() {
  const int coins = GameManager::InScene().levelEndCoin;
  for (int step = 1, direction = 1;; ++step) {
    co_await EndOfFrame();
    if (_slider->Value() >= 1) direction = -1;
    if (_slider->Value() <= 0) direction = 1;
    // The marker moves by the frame's time, so it crosses the slider in about a second, and the
    // tests above turn it round at either end.
    _slider->SetValue(_slider->Value() + Time().Delta() * static_cast<float>(direction));
    if (step > 1) rewardedButtonText->SetText(std::to_string(coins * CalculateRewardMultiplier()));
  }
}

int WinPanelRewarded::CalculateRewardMultiplier() const { return MultiplierAt(_slider->Value()); }

void WinPanelRewarded::ClickRewardButton() {
  Log::Info("yyyy");
  if (!UIManager::InScene().CheckRewardedAd()) return;
  Log::Info("xxx");
  // The sweep stops only when an ad is ready; without one the marker runs on. From here the slider
  // must stand still until NextLevel reads it: 50 coins with the marker at 0.5 pay 250.
  _routine.Stop();
  AdsController::Instance->GetRewarded(rewardedAction, "LevelEndRewarded", "1", RewardedType::LevelEnd);
}

void WinPanelRewarded::NextLevel(const std::string&, const std::string&, bool) {
  Log::Info("LevelEndRewarded{}", std::string(23, '!'));
  AdsController::Instance->UnSubRewarded(rewardedAction);
  UIManager::ignorePanelActivate->Raise(true);
  UIManager::InScene().WinPanel().ShowEarned(CalculateRewardMultiplier());
  GameManager::InScene().NextLevel(true, CalculateRewardMultiplier());
}

void RewardedAnimationController::OnStart() {
  constexpr int kPlentyOfCoins = 1500;
  // The coins are looked at just once: 1499 start a shaking that has no end of its own, 1500 do
  // not.
  if (CoinManager::GetCoin() < kPlentyOfCoins) StartRoutine(KeepShaking());
}

Routine RewardedAnimationController::KeepShaking() {
  for (;;) {
    ShakeRotation(Object(), {.seconds = 0.2f, .strength = 5});
    // The shake is not waited for, so this time includes it and leaves 1.3 seconds of rest.
    co_await Seconds(1.5);
  }
}

}  // namespace kesto::tow
