/*
 * Shows a smoothed frame time and rate, which a click hides or brings back and a drag moves while
 * shown.
 */
#include "debugpanel/frame/fps_counter.h"

#include <fmt/format.h>

#include "debugpanel/frame/admin_panel_controller.h"
#include "engine/runtime/clock.h"

namespace kesto::debugpanel {

void SmoothedFrameTime::AddThisFrame() { _seconds += (Time().UnscaledDelta() - _seconds) * 0.1f; }

void FPSCounter::OnUpdate() {
  _frameTime.AddThisFrame();
  counterText->SetText(
      fmt::format("{:.1f} ms ({:.0f} fps)", _frameTime.Milliseconds(), _frameTime.FramesPerSecond()));
}

void FPSCounter::OnFpsCounterClicked() {
  _shown = !_shown;
  counterText->Object().SetActive(_shown);
}

void FPSCounter::OnDrag(const ui::PointerEvent& event) {
  if (_shown) AdminPanelController::Instance->Drag(*parentRect, event);
}

}  // namespace kesto::debugpanel
