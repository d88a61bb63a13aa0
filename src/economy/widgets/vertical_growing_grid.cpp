#include "economy/widgets/vertical_growing_grid.h"

namespace kesto {

float VerticalGrowingGrid::ContentHeight(const Items&, float width) const {
  const size_t rows = (Object().Children().size() + _columns - 1) / _columns;
  return rows * CellSide(width) + Gaps(rows);
}

std::vector<ui::Box> VerticalGrowingGrid::Place(const Items& items, Vec2 size) const {
  const float side = CellSide(size.x), pitch = side + Spacing();
  std::vector<ui::Box> cells;
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t row = i / _columns, column = i % _columns;
    const Vec2 min(column * pitch, size.y - side - row * pitch);
    cells.push_back({min, min + side});
  }
  return cells;
}

}  // namespace kesto
