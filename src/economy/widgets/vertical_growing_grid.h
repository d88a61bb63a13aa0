#pragma once

#include "engine/ui/layout.h"

namespace kesto {

// A grid of square cells that share its width. It is as high as the rows that all its children need.
class VerticalGrowingGrid final : public ui::LayoutGroup {
 public:
  explicit VerticalGrowingGrid(int tabColumnCount = 3) : _columns(std::max(tabColumnCount, 1)) {}

 private:
  void OnWake() override { FitHeight(); }
  float ContentWidth(const Items&) const override { return 0; }
  float ContentHeight(const Items& items, float width) const override;
  std::vector<ui::Box> Place(const Items& items, Vec2 size) const override;
  float CellSide(float width) const { return (width - Gaps(_columns)) / _columns; }

  size_t _columns;
};

}  // namespace kesto
