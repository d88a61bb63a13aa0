/*
 * Builds a wheel of equal slices and turns it to the payout that the economy draws. The draw comes
 * first, and the animation only leads to its result: StartSpin works out the whole turn and
 * OnUpdate covers it frame by frame. Both the building and the spin place a slice by its index in
 * the specification's list, so the two must use the same order.
 */
#include "economy/screens/spin/ui_daily_spin_screen.h"

#include <cmath>

#include "core/host/sdk.h"
#include "core/modules/game_economics_module.h"
#include "core/util/collection_extensions.h"
#include "core/util/scene_extensions.h"
#include "economy/screens/screen_parts.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"

namespace kesto {
namespace {

constexpr float kFullTurns = 10;
// How far from the middle of its slice the wheel may stop, in slices.
constexpr float kJitter = 0.48f;
// The share of the remaining turn that a frame covers, and the step in degrees below which the wheel lands.
constexpr float kEasing = 0.02f, kSmallestStep = 0.001f;

}  // namespace

void UIDailySpinScreen::OnEnable() {
  KestoExtensions::DestroyAllChildrenImmediate(*spinWheelContainer);
  if (const PayoutSpecification* spec = Sdk().GameEconomicsManager().GetPayoutSpecification(payoutContext)) {
    BuildWheel(spec->IncludedPayoutItems);
  } else {
    Log::Error("Daily Spin: There is no payout context \"{}\".", payoutContext);
  }
  drawResultPrizeEntry->Setup();
  adSpinButton->SetActive(false);
}

void UIDailySpinScreen::BuildWheel(const std::vector<std::string>& payoutNames) {
  for (size_t i = 0; i < payoutNames.size(); ++i) {
    const PayoutContentItem* payout = Sdk().GameEconomicsManager().GetPayoutContentItemByName(payoutNames[i]);
    if (!payout) {
      Log::Error("Daily Spin: There is no payout \"{}\".", payoutNames[i]);
      continue;
    }
    // The angle counts all names, even unknown ones. A skipped payout therefore leaves a gap, and
    // the others stay where StartSpin expects them.
    const float degrees = 360.f / payoutNames.size();
    SceneObject& slice = Scene().Instantiate(spinWheelPrizeEntryTemplate, spinWheelContainer.Get());
    slice.SetLocalEuler({0, 0, degrees * i}).SetLocalPosition(Vec3(0));
    RequirePart<UIDailySpinPiePart>(slice).Setup(
        degrees, *payout, pieColors.empty() ? kWhite : pieColors[i % pieColors.size()]);
  }
}

void UIDailySpinScreen::StartSpin() {
  if (_spinning) return;
  IGameEconomicsManager& economy = Sdk().GameEconomicsManager();
  const std::vector<PayoutResult> results = economy.DrawPayout(payoutContext);
  if (results.empty()) return;
  Log::Info("{}", results.front().payoutName);

  const std::vector<std::string>& names = economy.GetPayoutSpecification(payoutContext)->IncludedPayoutItems;
  const float slice = 360.f / std::max<size_t>(names.size(), 1);
  const int index = std::max(KestoCollectionExtensions::IndexOf(names, results.front().payoutName), 0);
  // The jitter stays under half a slice, so the wheel cannot stop on a neighbour: with 45 degrees
  // it is at most 21.6 of 22.5.
  const float jitter = Rng().Range(-kJitter * slice, kJitter * slice);
  // Subtracting the old resting angle makes the turn start from where the wheel stands. With 8
  // slices, index 2, jitter 5 and a rest at 10, the turn is -90 + 5 - 10 + 3600 = 3505, and the
  // new rest is 3515 modulo 360 = 275, which is 5 degrees past slice 2's exact -90.
  _targetRotation = -slice * index + jitter - _totalRotation + kFullTurns * 360;
  _totalRotation = std::fmod(_totalRotation + _targetRotation, 360.f);
  _rotationSoFar = 0;
  _spinning = true;
}

void UIDailySpinScreen::OnUpdate() {
  if (!_spinning) return;
  const float next = Lerp(_rotationSoFar, _targetRotation, kEasing);
  float step = next - _rotationSoFar;
  // Easing alone only creeps towards the target. Once a step is under 0.001 degrees, with about
  // 0.05 left, the remainder is done in one go.
  if (std::abs(step) < kSmallestStep) {
    step = _targetRotation - _rotationSoFar;
    _spinning = false;
  }
  _rotationSoFar += step;
  Log::Info("{:.7G} : {:.7G} : {:.7G} : {:.7G}", _rotationSoFar, next, _targetRotation, step);
  // Each step multiplies onto the current rotation, and normalizing stops rounding errors from
  // adding up over many frames.
  spinWheelAnchor->SetLocalRotation(
      glm::normalize(spinWheelAnchor->LocalRotation() * FromEuler({0, 0, step})));
}

}  // namespace kesto
