/*
 * Places each child by a running total of heights.
 */
#include "debugpanel/pages/custom_vertical_layout_group.h"

#include <utility>

namespace kesto::debugpanel {

void CustomVerticalLayoutGroup::SetSize(ui::Rect& element) {
  ui::Rect& group = ui::RectOf(Object());
  const float height = element.PreferredHeight(group.Size().x);
  if (!std::exchange(_first, false)) _totalHeight += spacing;
  // With spacing 10, children of 100 and 40 get centres at -50 and -130, and the group ends 150
  // high.
  element.DockTop(height).SetPivot(ui::kCenter).SetAnchoredPosition({0, -_totalHeight - height / 2});
  _totalHeight += height;
  group.Height(_totalHeight);
}

}  // namespace kesto::debugpanel
