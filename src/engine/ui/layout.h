#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace kesto::ui {

// Places the object's active children in order: in a row, a column or a grid. The places are kept until
// something changes, so the rows of a long list are measured once.
class LayoutGroup : public Placeable<LayoutGroup> {
 public:
  struct Slot {
    Rect* rect;
    Box box;  // From the group's lower left.
    bool ignoresLayout;
  };

  float Spacing() const { return _spacing; }
  LayoutGroup& Spaced(float spacing);
  LayoutGroup& Padded(Padding padding);
  // Where the children gather when there is room to spare.
  LayoutGroup& Aligned(Vec2 alignment);

  float PreferredWidth() final;
  float PreferredHeight(float width) final;
  // A slot for every active child, in order, when the group has that size.
  const std::vector<Slot>& Arrange(Vec2 size);
  void Invalidate();

 protected:
  using Items = std::vector<Rect*>;

  // All three leave the padding out.
  virtual float ContentWidth(const Items& items) const = 0;
  virtual float ContentHeight(const Items& items, float width) const = 0;
  virtual std::vector<Box> Place(const Items& items, Vec2 size) const = 0;

  float Gaps(size_t count) const { return count > 1 ? _spacing * (count - 1) : 0; }
  Vec2 Alignment() const { return _alignment; }

 private:
  void NoticeNewOrder();
  Items ActiveChildren() const;
  static Items Managed(Items items);
  LayoutGroup& Changed();

  float _spacing = 0;
  Padding _padding;
  Vec2 _alignment = kCenter;

  std::vector<SceneObject*> _knownChildren;
  std::vector<Slot> _slots;
  std::optional<Vec2> _arrangedFor;
  std::optional<float> _width, _heightMeasuredAt;
  float _height = 0;
};

// From left to right.
class HorizontalLayout final : public LayoutGroup {
  float ContentWidth(const Items& items) const override;
  float ContentHeight(const Items& items, float width) const override;
  std::vector<Box> Place(const Items& items, Vec2 size) const override;
  std::vector<float> Widths(const Items& items, float width) const;
};

// From top to bottom.
class VerticalLayout final : public LayoutGroup {
  float ContentWidth(const Items& items) const override;
  float ContentHeight(const Items& items, float width) const override;
  std::vector<Box> Place(const Items& items, Vec2 size) const override;
};

// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  // With 0 columns, as many as the width holds.
  explicit GridLayout(Vec2 cellSize, int columns = 0) : _cellSize(cellSize), _columns(columns) {}

  int ColumnsWithin(float width) const;

 private:
  float ContentWidth(const Items& items) const override;
  float ContentHeight(const Items& items, float width) const override;
  std::vector<Box> Place(const Items& items, Vec2 size) const override;

  Vec2 _cellSize;
  int _columns;
};

}  // namespace kesto::ui
