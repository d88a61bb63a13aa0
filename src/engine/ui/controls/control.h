#pragma once

#include "engine/base/listener_list.h"
#include "engine/ui/widget.h"

namespace kesto::ui {

// Base of what the player operates. It takes presses on its whole rectangle, sinks while it is held, and
// turns grey while it is not interactable.
class Control : public Widget {
 public:
  bool interactable = true;
  // Whether it turns grey.
  bool showsDisabled = true;
  // Its scale while it is held.
  float pressedScale = 0.94f;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) final;
  void Restyle(Placement& placement) override;

 protected:
  // A click while it is interactable.
  virtual void Activate() {}
  void OnDisable() override { _held = false; }

 private:
  bool _held = false;
  double _releasedAt = -1;
};

// Reports what the pointer does on the object. It may share the object with a control.
class PointerArea final : public Placeable<PointerArea> {
 public:
  ListenerList<const PointerEvent&> Pressed, Released, Clicked, Dragged, DragEnded;

  bool HandlesPress() const override { return true; }
  bool HandlesDrag(Axis) const override { return !Dragged.Empty(); }
  void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
  void OnClick(const PointerEvent& event) override { Clicked.Raise(event); }
  void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
  void OnDragEnd(const PointerEvent& event) override { DragEnded.Raise(event); }
};

}  // namespace kesto::ui
