#pragma once

#include "engine/render/view.h"

namespace kesto {

// A rectangle of a picture in clip coordinates, where the picture reaches from -1 to 1. Empty at first.
struct PictureArea {
  Vec2 low{1e30f}, high{-1e30f};

  static PictureArea Whole() { return {Vec2(-1), Vec2(1)}; }
  void Include(const PictureArea& other) {
    low = glm::min(low, other.low), high = glm::max(high, other.high);
  }
  float Size() const { return (high.x - low.x) * (high.y - low.y); }
  bool Overlaps(const PictureArea& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
};

// Which part of a view's picture an item can affect, erring on the large side. Needs a current context.
class Coverage {
 public:
  explicit Coverage(const View& view);

  PictureArea OfBody(const DrawItem& item) const;
  // Empty for an item that casts none.
  PictureArea OfShadow(const DrawItem& item) const;

 private:
  PictureArea OfPoint(Vec3 point) const;

  const View& _view;
  float _floor = 1e30f;  // No shadow falls lower.
};

// Outside these areas, which lie apart and within the picture, the two views give the same picture.
std::vector<PictureArea> ChangedAreas(const View& before, const View& after);

}  // namespace kesto
