#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"

namespace kesto::ui {

// A value along the rectangle's width. With `showsDisabled` and `interactable` off it is a gauge.
class Slider final : public Placeable<Slider, Control> {
 public:
  float minValue = 0, maxValue = 1;
  ListenerList<float> ValueChanged;
  // Each may be empty. The fill's amount, and the handle's anchors in its parent, follow the value.
  Ref<Image> fill;
  Ref<Rect> handle;

  float Value() const { return _value; }
  // Clamped to the range.
  void SetValue(float value);

  bool HandlesDrag(Axis) const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnLayout(Placement&) override;

 private:
  float _value = 0;
};

}  // namespace kesto::ui
