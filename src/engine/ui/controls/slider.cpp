/*
 * Maps the pointer to a value and the value to the fill and handle, a press counting as a drag so
 * that the value jumps there at once.
 */
#include "engine/ui/controls/slider.h"

namespace kesto::ui {

void Slider::SetValue(float value) {
  value = std::max(minValue, std::min(value, maxValue));
  if (std::exchange(_value, value) != value) ValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  // The handle is anchored in its parent, so the pointer is measured there too.
  const Rect& track = handle ? RectOf(*handle->Object().Parent()) : Frame();
  SetValue(Lerp(minValue, maxValue, track.ScreenToLocal(event.position).x / track.Size().x));
}

void Slider::OnLayout(Placement&) {
  // An empty range gives 0 instead of dividing by zero.
  const float share = maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->fillAmount = share;
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace kesto::ui
