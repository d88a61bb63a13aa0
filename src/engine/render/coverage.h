#pragma once

#include <array>
#include <vector>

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

// How much of the picture the areas take up, from 0 for none; areas that overlap count twice.
inline float ShareOf(const std::vector<PictureArea>& areas) {
  float share = 0;
  for (const PictureArea& area : areas) share += area.Size() / PictureArea::Whole().Size();
  return share;
}

// Which part of a view's picture an item can affect, erring on the large side. Needs a current context.
class Coverage {
 public:
  explicit Coverage(const View& view);

  PictureArea OfBody(const DrawItem& item) const;
  // Of some of the mesh, given by its bounds in the mesh's own space.
  PictureArea OfPart(const DrawItem& item, const Bounds& part) const;
  // Empty for an item that casts none.
  PictureArea OfShadow(const DrawItem& item) const;

 private:
  PictureArea OfPoint(Vec3 point) const;
  // Of the points that lie within the three half edges of the center, when the view is orthographic.
  PictureArea OfSolid(Vec3 center, const std::array<Vec3, 3>& halfEdges) const;

  const View& _view;
  bool _orthographic;
  float _floor = 1e30f;  // No shadow falls lower.
};

// A rectangle of pixels, from low up to but not including high.
struct PixelBox {
  glm::ivec2 low{0}, high{0};

  bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
  bool operator==(const PixelBox&) const = default;
  PixelBox Intersection(const PixelBox& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
  }
};

// The parts of a box that lie outside a hole in it: four at most.
std::vector<PixelBox> Subtract(const PixelBox& box, const PixelBox& hole);
// The parts that lie outside all of the holes.
std::vector<PixelBox> Subtract(const PixelBox& box, const std::vector<PixelBox>& holes);

// The pixels of a picture of this size that an area touches, counted from the picture's lower left.
PixelBox PixelsOf(const PictureArea& area, glm::ivec2 pictureSize);

// Adds an area, joined with those that it overlaps or that are not worth drawing apart from it. The areas
// may touch.
void MergeArea(std::vector<PictureArea>& areas, const PictureArea& added);

// Outside these areas, which do not overlap and lie within the picture, the two views give the same picture.
std::vector<PictureArea> ChangedAreas(const View& before, const View& after);

}  // namespace kesto
