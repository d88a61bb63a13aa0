#include "engine/ui/controls/scroll_snap.h"

#include <algorithm>

#include "engine/runtime/clock.h"

namespace kesto::ui {
namespace {

constexpr float kSwipe = 0.12f;    // The part of a page that a drag must cover to turn it.
constexpr float kOverpull = 0.2f;  // How far the first and last page can be pulled out of place.
constexpr float kSnapRate = 14;    // The way left shrinks by a factor of e this many times a second.

}  // namespace

void ScrollSnap::AddPage(SceneObject& page) {
  if (page.Parent() != &Object()) page.SetParent(&Object(), false);
  RectOf(page).Fill();
  _pages.emplace_back(page);
}

void ScrollSnap::AddTick(Toggle& tick) {
  tick.ValueChanged.Add(this, [this, page = static_cast<int>(_ticks.size())](bool on) {
    if (on) GoToPage(page);
  });
  _ticks.emplace_back(tick);
  ShowTicks();
}

void ScrollSnap::GoToPage(int page) {
  page = std::max(0, std::min(page, PageCount() - 1));
  const bool changed = std::exchange(_current, page) != page;
  ShowTicks();
  if (changed) PageChanged.Raise(page);
}

void ScrollSnap::JumpToPage(int page) {
  GoToPage(page);
  _position = _current;
}

void ScrollSnap::ShowTicks() {
  for (int page = 0; const auto& tick : _ticks) {
    if (tick) tick->SetOnWithoutNotify(page == _current);
    ++page;
  }
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
  _dragging = true;
  const float last = std::max(PageCount() - 1, 0);
  _position =
      std::clamp(_position - event.delta.x / Frame().ScreenBox().Size().x, -kOverpull, last + kOverpull);
}

void ScrollSnap::OnDragEnd(const PointerEvent& event) {
  _dragging = false;
  const float pulled = (event.pressPosition.x - event.position.x) / Frame().ScreenBox().Size().x;
  GoToPage(_current + (pulled > kSwipe) - (pulled < -kSwipe));
}

void ScrollSnap::OnUpdate() {
  if (_dragging || _position == _current) return;
  const float left = (_position - _current) * std::exp(-kSnapRate * Time().UnscaledDelta());
  _position = _current + (std::abs(left) < 1e-3f ? 0 : left);
}

void ScrollSnap::OnLayout(Placement& placement) {
  for (float left = -_position; const auto& page : _pages) {
    if (page) RectOf(*page).SetAnchors({left, 0}, {left + 1, 1});
    ++left;
  }
  placement.ClipToBox();
}

}  // namespace kesto::ui
