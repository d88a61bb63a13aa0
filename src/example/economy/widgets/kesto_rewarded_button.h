#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace kesto::example {

// Accepts the offer of the add-on's active screen. It is usable only while there is an ad to show.
class KestoRewardedButton final : public Behaviour {
 public:
  static constexpr char LOG_TAG[] = "[Kesto_Rewarded_Button]";

  Ref<ui::Toggle> loadingToggle;   // On while there is no ad.
  Ref<ui::Button> rewardedButton;  // The object's own when not set.

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override;
  void OnUpdate() override;

  Routine WaitUntilGameEconomicsInitialized();
  bool FindButton();
  void GiveUp(const char* reason);
  void Refresh();
};

}  // namespace kesto::example
