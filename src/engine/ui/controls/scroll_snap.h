#pragma once

#include <vector>

#include "engine/ui/controls/toggle.h"

namespace kesto::ui {

// Pages side by side, each the size of the rectangle. A swipe turns one page, and it comes to rest on a page.
class ScrollSnap final : public Placeable<ScrollSnap> {
 public:
  ListenerList<int> PageChanged;

  // Makes the object a child and the last page.
  void AddPage(SceneObject& page);
  // The next page's tick: on while that page is the current one, and a way to go there.
  void AddTick(Toggle& tick);

  int PageCount() const { return static_cast<int>(_pages.size()); }
  int CurrentPage() const { return _current; }
  // Both clamp to the pages there are. The first slides, the second is there at once.
  void GoToPage(int page);
  void JumpToPage(int page);

  bool BlocksPointer() const override { return true; }
  bool HandlesDrag(Axis direction) const override { return direction == kHorizontal; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override;
  void OnLayout(Placement& placement) override;

 private:
  void OnUpdate() override;
  void OnDisable() override { _dragging = false; }
  void ShowTicks();

  std::vector<Ref<SceneObject>> _pages;
  std::vector<Ref<Toggle>> _ticks;
  int _current = 0;
  float _position = 0;  // In pages.
  bool _dragging = false;
};

}  // namespace kesto::ui
