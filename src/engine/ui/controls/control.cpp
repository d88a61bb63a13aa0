/*
 * Keeps only whether the control is held and when it was let go, and Restyle derives the pressed
 * look from these two at each call.
 */
#include "engine/ui/controls/control.h"

#include "engine/animation/tween.h"
#include "engine/runtime/clock.h"

namespace kesto::ui {

void Control::OnPointerDown(const PointerEvent&) { _held = interactable; }

void Control::OnPointerUp(const PointerEvent&) {
  if (std::exchange(_held, false)) _releasedAt = Time().Real();
}

void Control::OnClick(const PointerEvent&) {
  if (interactable) Activate();
}

void Control::Restyle(Placement& placement) {
  constexpr float kReboundSeconds = 0.18f;
  // The initial release time of -1 gives 1 / 0.18 at clock 0, clamped to 1, so an untouched
  // control doesn't rebound.
  const float rebound = _held ? 0 : Clamp01((Time().Real() - _releasedAt) / kReboundSeconds);
  if (rebound < 1 && pressedScale != 1) {
    placement.Swell(Lerp(pressedScale, 1.f, Eased(Ease::OutBack, rebound)));
    placement.brightness *= Lerp(0.9f, 1.f, rebound);
  }
  if (!interactable && showsDisabled) placement.saturation = 0.1f;
}

}  // namespace kesto::ui
