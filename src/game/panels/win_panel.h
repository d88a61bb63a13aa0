#pragma once

#include "game/flow/ads_controller.h"
#include "game/panels/ui_abstract.h"

namespace kesto::tow {

// Shown when a level is won. The coin counter shows for as long as it does.
class WinPanel : public UIAbstract {
 public:
  Ref<ui::Button> continueButton;
  Ref<ui::Label> coinText;
  Ref<ui::Image> fillImage;
  Ref<ui::Label> percentText;
  float Value = 0;

  void ShowEarned(int multiplier);
  // Fills the progress bar by `value` percent more, and stores how full it is as "FillValue".
  void CalculateFillValue(float value);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Continue();
};

// A stretch of the reward slider, which ends at that value.
struct MultiplierZone {
  float end;
  int multiplier;
};
inline constexpr MultiplierZone kMultiplierZones[] = {{0.2f, 2}, {0.425f, 3}, {0.575f, 5}, {0.8f, 3}, {1, 2}};
// On the border of two zones, the better one counts.
int MultiplierAt(float marker);

// The won panel's sweeping marker. Its button stops it, and an ad multiplies the coins by the zone under it.
class WinPanelRewarded : public UIAbstract {
 public:
  Ref<ui::Slider> _slider;
  Ref<ui::Button> rewardedButton;
  Ref<ui::Label> rewardedButtonText;
  RewardEvent rewardedAction;

  void ClickRewardButton();
  int CalculateRewardMultiplier() const;

 private:
  void OnStart() override;
  void OnEnable() override { rewardedAction.Add(this, &WinPanelRewarded::NextLevel); }
  void OnDisable() override { rewardedAction.Remove(this, &WinPanelRewarded::NextLevel); }

  Routine Sweep();
  void NextLevel(const std::string& context, const std::string& adUnitID, bool isSecondary);

  RoutineHandle _routine;
};

// Shakes a rewarded button now and then, for a player who is short of coins as it first appears.
class RewardedAnimationController : public Behaviour {
 private:
  void OnStart() override;
  Routine KeepShaking();
};

}  // namespace kesto::tow
