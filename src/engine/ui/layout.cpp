/*
 * Measures and places the children of rows, columns and grids. The base class picks the children,
 * handles the padding and caches the results, while the subclasses' ContentWidth, ContentHeight
 * and Place work only on the area inside the padding, measured from its lower left. The three
 * public steps, PreferredWidth, PreferredHeight and Arrange, first check the list of children, as
 * a cached result may be stale. Sizes that depend on each other are computed by the same helpers
 * when measuring and when placing, so the two agree.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

namespace kesto::ui {
namespace {

// The lengths along a row or column: the flexible items share what the others leave of `room`.
template <class Preferred>
std::vector<float> Share(const std::vector<Rect*>& items, Axis axis, float room, Preferred preferred) {
  // Takes two passes, as the remainder is known only once the fixed items are measured. With 300
  // of room, a fixed item of 100 and weights of 1 and 3, the flexible ones get 50 and 150.
  std::vector<float> lengths(items.size());
  float weights = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float flex = items[i]->FlexAlong(axis);
    weights += flex;
    if (flex == 0) room -= lengths[i] = preferred(*items[i]);
  }
  // Without flexible items there is nothing to divide by. If the fixed ones exceed the room, they
  // keep their lengths and the flexible ones get 0.
  for (size_t i = 0; weights > 0 && i < items.size(); ++i)
    lengths[i] += std::max(room, 0.f) * items[i]->FlexAlong(axis) / weights;
  return lengths;
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

float WidthInColumn(const Rect& item, float columnWidth) {
  return std::min(item.WidthWithin(columnWidth), columnWidth);
}

}  // namespace

LayoutGroup& LayoutGroup::Spaced(float spacing) {
  _spacing = spacing;
  return Changed();
}

LayoutGroup& LayoutGroup::Padded(Padding padding) {
  _padding = padding;
  return Changed();
}

LayoutGroup& LayoutGroup::Aligned(Vec2 alignment) {
  _alignment = alignment;
  return Changed();
}

// Clears only this group's caches; Changed also tells the frame that the layout is out of date.
void LayoutGroup::Invalidate() {
  _arrangedFor.reset();
  _width.reset();
  _heightMeasuredAt.reset();
}

LayoutGroup& LayoutGroup::Changed() {
  Invalidate();
  Frame().InvalidateLayout();
  return *this;
}

// Rectangles report their own changes, but not a move in the hierarchy, and nothing while they are asleep.
void LayoutGroup::NoticeNewOrder() {
  // Comparing whole lists catches reordering as well as children added or removed. While not live,
  // the group drops its caches at every call.
  if (IsLive() && _knownChildren == Object().Children()) return;
  _knownChildren = Object().Children();
  Changed();
}

LayoutGroup::Items LayoutGroup::ActiveChildren() const {
  Items items;
  for (SceneObject* child : Object().Children()) {
    if (child->IsActiveSelf()) items.push_back(&RectOf(*child));
  }
  return items;
}

// Works on its own copy, so that Arrange still has the full list with the children that ignore the
// layout.
LayoutGroup::Items LayoutGroup::Managed(Items items) {
  std::erase_if(items, [](const Rect* rect) { return rect->IgnoresLayout(); });
  return items;
}

float LayoutGroup::PreferredWidth() {
  NoticeNewOrder();
  if (!_width) _width = ContentWidth(Managed(ActiveChildren())) + _padding.Total().x;
  return *_width;
}

float LayoutGroup::PreferredHeight(float width) {
  NoticeNewOrder();
  // One width is remembered, so asking for another measures again and replaces it.
  if (_heightMeasuredAt != width) {
    _height = ContentHeight(Managed(ActiveChildren()), width - _padding.Total().x) + _padding.Total().y;
    _heightMeasuredAt = width;
  }
  return _height;
}

const std::vector<LayoutGroup::Slot>& LayoutGroup::Arrange(Vec2 size) {
  NoticeNewOrder();
  if (_arrangedFor == size) return _slots;

  const Items children = ActiveChildren();
  // Place must return one box per managed child, in the same order, because the loop below hands
  // them out one by one.
  const std::vector<Box> boxes = Place(Managed(children), size - _padding.Total());
  auto box = boxes.begin();
  _slots.clear();
  for (Rect* rect : children) {
    // A child that ignores the layout is placed within the full size, padding included, and uses
    // up none of the boxes.
    const bool free = rect->IgnoresLayout();
    _slots.push_back(
        {rect, free ? rect->BoxWithin(size) : (box++)->Moved({_padding.left, _padding.bottom}), free});
  }
  _arrangedFor = size;
  return _slots;
}

float HorizontalLayout::ContentWidth(const Items& items) const {
  float width = Gaps(items.size());
  for (const Rect* item : items) width += item->PreferredWidth();
  return width;
}

std::vector<float> HorizontalLayout::Widths(const Items& items, float width) const {
  return Share(items, kHorizontal, width - Gaps(items.size()),
               [](Rect& item) { return item.PreferredWidth(); });
}

float HorizontalLayout::ContentHeight(const Items& items, float width) const {
  // An item's height can depend on its width, so the widths are shared out first, just as Place
  // does it.
  const std::vector<float> widths = Widths(items, width);
  float height = 0;
  for (size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->PreferredHeight(widths[i]));
  return height;
}

std::vector<Box> HorizontalLayout::Place(const Items& items, Vec2 size) const {
  const std::vector<float> widths = Widths(items, size.x);
  // Alignment divides what is left over: 500 wide with two items of 100 and a gap of 20 leaves
  // 280, so a centred row starts at 140. Flexible items leave nothing over.
  float left = (size.x - Sum(widths) - Gaps(items.size())) * Alignment().x;
  std::vector<Box> boxes;
  for (size_t i = 0; i < items.size(); ++i) {
    const float height = items[i]->HeightWithin(size.y, widths[i]);
    const float bottom = (size.y - height) * Alignment().y;
    boxes.push_back({{left, bottom}, {left + widths[i], bottom + height}});
    left += widths[i] + Spacing();
  }
  return boxes;
}

float VerticalLayout::ContentWidth(const Items& items) const {
  float width = 0;
  for (const Rect* item : items) width = std::max(width, item->PreferredWidth());
  return width;
}

float VerticalLayout::ContentHeight(const Items& items, float width) const {
  float height = Gaps(items.size());
  for (const Rect* item : items) height += item->PreferredHeight(WidthInColumn(*item, width));
  return height;
}

std::vector<Box> VerticalLayout::Place(const Items& items, Vec2 size) const {
  const std::vector<float> heights = Share(items, kVertical, size.y - Gaps(items.size()), [&](Rect& item) {
    return item.PreferredHeight(WidthInColumn(item, size.x));
  });
  // Columns are filled downwards from here. With a height of 400 and contents of 300, an alignment
  // of 1 starts at 400, 0.5 at 350 and 0 at 300.
  float top = size.y - (size.y - Sum(heights) - Gaps(items.size())) * (1 - Alignment().y);
  std::vector<Box> boxes;
  for (size_t i = 0; i < items.size(); ++i) {
    const float width = WidthInColumn(*items[i], size.x);
    const float left = (size.x - width) * Alignment().x;
    boxes.push_back({{left, top - heights[i]}, {left + width, top}});
    top -= heights[i] + Spacing();
  }
  return boxes;
}

int GridLayout::ColumnsWithin(float width) const {
  if (_columns > 0) return _columns;
  // A row of n cells has one gap fewer than cells, hence the spacing added to the width: cells of
  // 100 with gaps of 10 in 320 give 330 / 110 = 3. The 0.01 keeps rounding from losing the last
  // column, and the lower limits prevent a division by zero and a count of 0.
  return std::max(1, static_cast<int>((width + Spacing() + 0.01f) / std::max(1.f, _cellSize.x + Spacing())));
}

float GridLayout::ContentWidth(const Items& items) const {
  // With no fixed number of columns, the grid asks for enough width to put all its items in one
  // row.
  const size_t columns = _columns > 0 ? _columns : items.size();
  return columns * _cellSize.x + Gaps(columns);
}

float GridLayout::ContentHeight(const Items& items, float width) const {
  // Rounds up, so 7 items in 3 columns make 3 rows, and no items make none.
  const size_t columns = ColumnsWithin(width), rows = (items.size() + columns - 1) / columns;
  return rows * _cellSize.y + Gaps(rows);
}

std::vector<Box> GridLayout::Place(const Items& items, Vec2 size) const {
  // A single row that is not full is aligned by the cells it has, not by the columns that would
  // fit.
  const size_t columns = ColumnsWithin(size.x), used = std::min(columns, items.size());
  const Vec2 block(used * _cellSize.x + Gaps(used), ContentHeight(items, size.x));
  // The lower left corner of the top left cell. Two rows of 50 with a gap of 10 make a block of
  // 110, so the first row starts 60 above its bottom and the second at 0.
  const Vec2 first = (size - block) * Alignment() + Vec2(0, block.y - _cellSize.y);
  std::vector<Box> boxes;
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t row = i / columns;
    // The row is unsigned and must become a float before it is negated, or it would wrap round to
    // a huge number.
    const Vec2 min = first + Vec2(i % columns, -static_cast<float>(row)) * (_cellSize + Spacing());
    boxes.push_back({min, min + _cellSize});
  }
  return boxes;
}

}  // namespace kesto::ui
