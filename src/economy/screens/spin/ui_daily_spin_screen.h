#pragma once

#include <string>
#include <vector>

#include "economy/screens/spin/ui_daily_spin_parts.h"

namespace kesto {

// A prize wheel with a slice for each payout of one context, built anew whenever the screen is enabled.
// A spin draws a payout and brings its slice to the top. It grants nothing.
class UIDailySpinScreen final : public Behaviour {
 public:
  std::string payoutContext;
  Ref<SceneObject> spinWheelContainer;
  std::string spinWheelPrizeEntryTemplate;
  std::vector<Color> pieColors;  // Used in turn.
  Ref<SceneObject> spinWheelAnchor;
  Ref<UIDailySpinPrizeEntry> drawResultPrizeEntry;
  Ref<SceneObject> freeSpinButton, adSpinButton;

  // Ignored while the wheel turns.
  void StartSpin();
  bool IsSpinning() const { return _spinning; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void BuildWheel(const std::vector<std::string>& payoutNames);

  bool _spinning = false;
  // In degrees: where the wheel comes to rest, the turn of this spin, and how much of that is done.
  float _totalRotation = 0, _targetRotation = 0, _rotationSoFar = 0;
};

}  // namespace kesto
