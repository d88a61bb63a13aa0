#include "economy/widgets/vertical_growing_grid.h"

namespace kesto {

VerticalGrowingGrid& VerticalGrowingGrid::SetTabColumnCount(int tabColumnCount) {
  _columns = std::max(tabColumnCount, 1);
  return Relaid();
}

VerticalGrowingGrid& VerticalGrowingGrid::Spaced(Vec2 spacing) {
  _rowSpacing = spacing.y;
  LayoutGroup::Spaced(spacing.x);
  return *this;
}

VerticalGrowingGrid& VerticalGrowingGrid::Relaid() {
  Invalidate();
  Frame().InvalidateLayout();
  return *this;
}

float VerticalGrowingGrid::ContentHeight(const Items&, float width) const {
  const size_t rows = (Object().Children().size() + _columns - 1) / _columns;
  return rows > 0 ? rows * CellSide(width) + (rows - 1) * RowSpacing() : 0;
}

std::vector<ui::Box> VerticalGrowingGrid::Place(const Items& items, Vec2 size) const {
  const float side = CellSide(size.x);
  const Vec2 pitch(side + Spacing(), side + RowSpacing());
  std::vector<ui::Box> cells;
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t row = i / _columns, column = i % _columns;
    const Vec2 min(column * pitch.x, size.y - side - row * pitch.y);
    cells.push_back({min, min + side});
  }
  return cells;
}

}  // namespace kesto
