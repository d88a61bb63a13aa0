/*
 * Moves a child within a clipped window by an offset that drags, the wheel and flings change.
 * These only write the offset, which may run past either end until OnLayout clamps it and
 * positions the content. OnUpdate measures the speed while a drag lasts and spends it as a fling
 * afterwards.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/clock.h"
#include "engine/ui/draw/draw_queue.h"
#include "engine/ui/look_record.h"
#include "engine/ui/theme.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

constexpr float kUnitsPerNotch = 160;
constexpr float kFriction = 4;       // A fling slows by a factor of e this many times a second.
constexpr float kSlowestFling = 20;  // Units a second.

}  // namespace

void ScrollView::SetContent(SceneObject& content) {
  if (content.Parent() != &Object()) content.SetParent(&Object(), false);
  _content = content;
  Rect& rect = RectOf(content);
  if (_axis == kVertical) {
    rect.At(kTop).FillWidth();
  } else {
    rect.At(kMiddleLeft).FillHeight();
  }
  SetOffset(0);
}

float ScrollView::Overflow(Vec2 windowSize) const {
  if (!_content) return 0;
  // Content shorter than the window has no overflow, so its offset can only be 0.
  return std::max(0.f, RectOf(*_content).BoxWithin(windowSize).Size()[_axis] - windowSize[_axis]);
}

float ScrollView::MaxOffset() const { return Overflow(Frame().Size()); }

float ScrollView::Offset() const { return std::clamp(_offset, 0.f, MaxOffset()); }

// Layout brings the offset within bounds.
void ScrollView::SetOffset(float offset) {
  _offset = offset;
  _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float distance = -event.delta[_axis] / Locate(Object()).toScreen.Scale();
  _offset += distance;
  // The first event of a drag discards the speed left by an earlier fling, before its own distance
  // is counted.
  if (!std::exchange(_dragging, true)) _velocity = _draggedThisFrame = 0;
  _draggedThisFrame += distance;
}

// Counts from the clamped offset, so notches past an end don't pile up. SetOffset also stops a
// fling.
void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

void ScrollView::OnUpdate() {
  const float seconds = Time().UnscaledDelta();
  if (seconds <= 0) return;
  if (_dragging) {
    // Averages the last speed with this frame's. Taking the distance resets it, so a pointer held
    // still halves the speed each frame, 1000, 500, 250, and a release after a pause hardly
    // flings.
    _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, 0) / seconds, 0.5f);
  } else if (Input().PointerWentDown()) {
    _velocity = 0;
  } else if (std::abs(_velocity) > kSlowestFling) {
    _offset += _velocity * seconds;
    _velocity *= std::exp(-kFriction * seconds);
  }
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0;
}

void ScrollView::OnLayout(Placement& placement) {
  _offset = std::clamp(_offset, 0.f, Overflow(placement.size));
  if (_content)
    RectOf(*_content).SetAnchoredPosition(_axis == kVertical ? Vec2(0, _offset) : Vec2(-_offset, 0));
  placement.ClipToBox();
}

bool ScrollView::RecordLook(LookRecord& record, const Placement& placement) const {
  // The thumb follows the content's length, which its placement does not show.
  record << _axis << _offset << Overflow(placement.size);
  return true;
}

void ScrollView::Draw(DrawQueue& queue, const Placement& placement) {
  constexpr float kThumbWidth = 9, kShortestThumb = 80;
  const float overflow = Overflow(placement.size);
  // An overflow under one unit shows no thumb, which also keeps the division by it below away from
  // zero.
  if (_axis != kVertical || overflow < 1) return;
  const Vec2 size = placement.size;
  // The thumb's share of the window is the window's share of the content: a window of 800 with an
  // overflow of 800 gives 400. At offset 0 the thumb's bottom is then at 400 and its top at 800,
  // the window's upper edge.
  const float length = std::max(kShortestThumb, size.y * size.y / (size.y + overflow));
  const float bottom = (size.y - length) * (1 - _offset / overflow);
  queue.FillBox({{size.x - kThumbWidth, bottom}, {size.x, bottom + length}}, kRound, kSlate.WithAlpha(0.6f));
}

}  // namespace kesto::ui
