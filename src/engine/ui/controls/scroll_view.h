#pragma once

#include "engine/ui/widget.h"

namespace kesto::ui {

// A window onto a larger child, moved by dragging, flinging or the wheel. What lies outside the window
// is neither laid out nor drawn.
class ScrollView final : public Placeable<ScrollView> {
 public:
  explicit ScrollView(Axis axis = kVertical) : _axis(axis) {}

  SceneObject& Content() const { return *_content; }
  // A child of this object, which is anchored to the start of the window and keeps its length or fit.
  void SetContent(SceneObject& content);

  // Units scrolled from the start (the top or the left), within what the content allows.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  void ScrollToStart() { SetOffset(0); }
  void ScrollToEnd() { SetOffset(MaxOffset()); }

  bool BlocksPointer() const override { return true; }
  bool HandlesDrag(Axis direction) const override { return direction == _axis; }
  bool HandlesWheel() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { _dragging = false; }
  void OnWheel(float notches) override;
  void OnLayout(Placement& placement) override;
  void Draw(DrawQueue& queue, const Placement& placement) override;
  bool RecordLook(LookRecord& record, const Placement& placement) const override;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  float Overflow(Vec2 windowSize) const;

  Axis _axis;
  Ref<SceneObject> _content;
  float _offset = 0, _velocity = 0, _draggedThisFrame = 0;
  bool _dragging = false;
};

}  // namespace kesto::ui
