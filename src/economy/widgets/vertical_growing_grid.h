#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace kesto {

// A grid of square cells that share its width. It is as high as the rows that all its children need.
class VerticalGrowingGrid final : public ui::LayoutGroup {
 public:
  explicit VerticalGrowingGrid(int tabColumnCount = 3) : _columns(std::max(tabColumnCount, 1)) {}

  int TabColumnCount() const { return static_cast<int>(_columns); }
  // At least one column.
  VerticalGrowingGrid& SetTabColumnCount(int tabColumnCount);
  // Between columns and between rows. Spaced with one length spaces the columns, and the rows as well unless
  // they were given a spacing of their own here.
  VerticalGrowingGrid& Spaced(Vec2 spacing);
  using LayoutGroup::Spaced;

 private:
  void OnWake() override { FitHeight(); }
  float ContentWidth(const Items&) const override { return 0; }
  float ContentHeight(const Items& items, float width) const override;
  std::vector<ui::Box> Place(const Items& items, Vec2 size) const override;
  float CellSide(float width) const { return (width - Gaps(_columns)) / _columns; }
  float RowSpacing() const { return _rowSpacing.value_or(Spacing()); }
  VerticalGrowingGrid& Relaid();

  size_t _columns;
  std::optional<float> _rowSpacing;
};

}  // namespace kesto
