#include "engine/ui/canvas.h"

#include "engine/animation/tween.h"
#include "engine/render/display.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "engine/ui/draw/overlay_renderer.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/tree.h"

namespace kesto::ui {

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen().Size() / referenceResolution;
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::OnEnable() {
  SystemOfRun<PointerRouter>();
  SystemOfRun<OverlayRenderer>();
  SystemOfRun<CanvasStack>().Add(*this);
}

void Canvas::OnDisable() { SystemOfRun<CanvasStack>().Remove(*this); }

void CanvasGroup::SetShown(bool shown) {
  alpha = shown ? 1 : 0;
  interactable = blocksInput = shown;
}

void CanvasGroup::OnLayout(Placement& placement) {
  placement.alpha *= Clamp01(alpha);
  placement.interactable &= interactable;
  placement.blocksInput &= blocksInput;
}

void Entrance::OnEnable() { _enabledAt = Time().Real(); }

void Entrance::Restyle(Placement& placement) {
  const float progress = Clamp01((Time().Real() - _enabledAt - _delay) / kSeconds);
  if (progress == 1) return;
  if (_kind == Kind::Pop) placement.Swell(Lerp(0.6f, 1.f, Eased(Ease::OutBack, progress)));
  placement.alpha *= Clamp01(progress * (_kind == Kind::Pop ? 4 : 1.5f));
}

void Pulse::Restyle(Placement& placement) {
  constexpr double kRadiansPerSecond = 5;
  placement.Swell(1 + _growth * (1 - std::cos(Time().Real() * kRadiansPerSecond)) / 2);
}

}  // namespace kesto::ui
