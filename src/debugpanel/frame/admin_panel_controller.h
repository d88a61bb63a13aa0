#pragma once

#include "engine/ui/canvas.h"

namespace kesto::debugpanel {

// The root of the panel. It outlives scene loads.
class AdminPanelController : public Behaviour {
 public:
  // The first that woke. Every later login makes another, which removes itself before its tabs wake.
  static inline Ref<AdminPanelController> Instance;

  // Holds the tab bar and the pages.
  Ref<SceneObject> AdminPanelParent;
  Ref<ui::Canvas> AdminPanelCanvas;

  // Moves something that floats over the game with the pointer, but never out of reach.
  void Drag(ui::Rect& element, const ui::PointerEvent& event) const;

 private:
  void OnWake() override;
};

// The floating button that opens and closes the panel.
class AdminPanelToggleBehaviour : public ui::Widget {
 public:
  Ref<ui::Rect> toggleButton;

  void ToggleButton();
  bool HandlesDrag(ui::Axis) const override { return true; }
  void OnDrag(const ui::PointerEvent& event) override;
};

}  // namespace kesto::debugpanel
