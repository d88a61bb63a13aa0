/*
 * Keeps a single debug panel across scenes, toggles it and moves floating elements. The button
 * reaches the panel through the static Instance, so a controller must have woken first.
 */
#include "debugpanel/frame/admin_panel_controller.h"

#include "engine/render/display.h"

namespace kesto::debugpanel {

void AdminPanelController::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return Object().SetActive(false);
  Object().KeepAcrossScenes();
}

void AdminPanelController::Drag(ui::Rect& element, const ui::PointerEvent& event) const {
  const Vec2 center = element.ScreenCenter();
  // Limits the centre, not the edges. On a screen 1000 wide, a centre at 990 dragged by 30 moves
  // by 10.
  const Vec2 moved = glm::clamp(center + event.delta, Vec2(0), Screen().Size()) - center;
  element.SetAnchoredPosition(element.AnchoredPosition() +
                              Vec2(moved.x, -moved.y) / AdminPanelCanvas->ScaleFactor());
}

void AdminPanelToggleBehaviour::ToggleButton() {
  SceneObject& panel = *AdminPanelController::Instance->AdminPanelParent;
  panel.SetActive(!panel.IsActiveSelf());
}

void AdminPanelToggleBehaviour::OnDrag(const ui::PointerEvent& event) {
  AdminPanelController::Instance->Drag(*toggleButton, event);
}

}  // namespace kesto::debugpanel
