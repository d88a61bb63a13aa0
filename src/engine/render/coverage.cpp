/*
 * Finds the rectangles outside which two views look the same, so that a frame can redraw little.
 * ChangedAreas pairs off the items that both views share, has Coverage project the boxes of the
 * remaining ones and of their shadows, and joins the results with MergeArea. PixelsOf and Subtract
 * then serve to turn such areas into whole pixels and to cut boxes out of them. A Coverage refers
 * to its view without copying it, so the view must outlive it.
 */
#include "engine/render/coverage.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/mesh_drawer.h"

namespace kesto {
namespace {

// A sun lower than this throws shadows anywhere.
constexpr float kLowestSun = 0.05f;
// How far a shadow's soft edge reaches, as a share of the sun's shadow radius.
constexpr float kShadowBlur = 0.01f;
// One more area costs about as much as drawing this much more of the picture.
const float kAreaOverhead = PictureArea::Whole().Size() * 0.02f;

// Each local axis adds the absolute value of its matrix column, times half the box's size, which
// gives the upright box around the turned one. A 2 by 2 square turned by 45 degrees gets a half
// width of 0.707 + 0.707 = 1.414. The margin is in world units, whatever the item's scale.
Bounds WorldBounds(const Bounds& local, const Mat4& matrix, float margin) {
  const Vec3 center = matrix * Vec4(local.Center(), 1);
  Vec3 half(margin);
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * local.Size()[axis] / 2.f;
  return {center - half, center + half};
}

Bounds WorldBounds(const DrawItem& item, float margin) {
  return WorldBounds(MeshDrawer::BoundsOf(*item.mesh), item.matrix, margin);
}

// What can alter the picture anywhere has to be tied here, or ChangedAreas will not notice when it
// changes.
auto Setting(const View& view) {
  return std::tie(view.size, view.background, view.viewProjection, view.lighting, view.toSun,
                  view.shadowCenter, view.shadowRadius);
}

// The items that are left over when each is paired with an equal one of the others. Most items of a frame
// stand where they stood in the last one's list, counted from its start or from its end, and pair off there;
// only those between are searched.
std::vector<const DrawItem*> Unmatched(const DrawList& items, const DrawList& others) {
  const size_t common = std::min(items.size(), others.size());
  // For A B C D against A X C D, front is 1 and back is 2, so just B and X are compared. Bounding
  // back by common - front keeps the two runs from counting an item of the shorter list twice.
  size_t front = 0, back = 0;
  while (front < common && items[front] == others[front]) ++front;
  while (back < common - front && items[items.size() - 1 - back] == others[others.size() - 1 - back]) ++back;
  std::vector<const DrawItem*> left;
  for (size_t i = front; i < items.size() - back; ++i) left.push_back(&items[i]);
  for (size_t i = front; i < others.size() - back; ++i) {
    // One twin is erased for each item, so of two equal items against one, one is left over.
    const auto twin = std::ranges::find_if(left, [&](const DrawItem* item) { return *item == others[i]; });
    if (twin != left.end()) left.erase(twin);
  }
  return left;
}

}  // namespace

Coverage::Coverage(const View& view)
    : _view(view), _orthographic(glm::row(view.viewProjection, 3) == Vec4(0, 0, 0, 1)) {
  // The lowest point of all items, even those out of sight, serves as the floor on which shadows
  // end.
  for (const DrawItem& item : view.items) _floor = std::min(_floor, WorldBounds(item, 0).min.y);
}

PictureArea Coverage::OfSolid(Vec3 center, const std::array<Vec3, 3>& halfEdges) const {
  const Mat4& toClip = _view.viewProjection;
  const Vec2 middle(toClip * Vec4(center, 1));
  Vec2 reach(0);
  for (const Vec3& half : halfEdges) reach += glm::abs(Vec2(toClip * Vec4(half, 0)));
  return {middle - reach, middle + reach};
}

PictureArea Coverage::OfPoint(Vec3 point) const {
  const Vec4 clip = _view.viewProjection * Vec4(point, 1);
  // A point level with the camera or behind it has no usable place in the picture, so the whole
  // picture is assumed.
  if (clip.w <= 0) return PictureArea::Whole();
  return {Vec2(clip) / clip.w, Vec2(clip) / clip.w};
}

PictureArea Coverage::OfBody(const DrawItem& item) const {
  return OfPart(item, MeshDrawer::BoundsOf(*item.mesh));
}

PictureArea Coverage::OfPart(const DrawItem& item, const Bounds& part) const {
  const Bounds bounds = WorldBounds(part, item.matrix, item.material.outlineWidth);
  const Vec3 half = bounds.Size() / 2.f;
  if (_orthographic)
    return OfSolid(bounds.Center(), {Vec3(half.x, 0, 0), Vec3(0, half.y, 0), Vec3(0, 0, half.z)});
  PictureArea area;
  for (int i = 0; i < 8; ++i) area.Include(OfPoint(bounds.Corner(i)));
  return area;
}

PictureArea Coverage::OfShadow(const DrawItem& item) const {
  if (_view.shadowRadius <= 0 || !item.material.castsShadow || item.material.color.a < 1) return {};
  // The slide below divides by this height: at 0.05 a shadow already runs about 20 units sideways
  // for each unit of height.
  if (_view.toSun.y < kLowestSun) return PictureArea::Whole();
  const Bounds bounds = WorldBounds(item, _view.shadowRadius * kShadowBlur);
  // The part above the floor throws the shadow: that part slid along the sunlight, in proportion to height.
  if (_orthographic) {
    const Vec3 half = bounds.Size() / 2.f, across(half.x, 0, 0), along(0, 0, half.z);
    PictureArea area = OfSolid(bounds.Center(), {across, Vec3(0, half.y, 0), along});
    const float bottom = std::max(bounds.min.y, _floor), top = bounds.max.y;
    if (top < bottom) return area;
    const Vec3 center(bounds.Center().x, (bottom + top) / 2, bounds.Center().z),
        slide = _view.toSun / _view.toSun.y;
    // With toSun at (0.6, 0.8, 0) the slide is (0.75, 1, 0): a center 2 above the floor lands on
    // it 1.5 to the side, and a half height of 1 becomes a half edge of 0.75 lying flat. The
    // rectangle around both body and floor shadow also holds what the shadow hits in between.
    area.Include(
        OfSolid(center - slide * (center.y - _floor), {across, (kUp - slide) * ((top - bottom) / 2), along}));
    return area;
  }
  PictureArea area;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = bounds.Corner(i);
    area.Include(OfPoint(corner));
    // The blur margin can push a corner below the floor; it then stays where it is and is not slid
    // towards the sun.
    area.Include(OfPoint(corner - _view.toSun * std::max(0.f, corner.y - _floor) / _view.toSun.y));
  }
  return area;
}

std::vector<PixelBox> Subtract(const PixelBox& box, const PixelBox& hole) {
  const PixelBox cut = box.Intersection(hole);
  if (cut.IsEmpty()) return {box};
  // Full-width strips below and above the cut, then what is left and right of it, so no two parts
  // overlap. Cutting 2..5 by 2..5 out of 0..10 by 0..10 leaves 20 + 50 + 6 + 15 = 91 pixels.
  std::vector<PixelBox> parts{{box.low, {box.high.x, cut.low.y}},
                              {{box.low.x, cut.high.y}, box.high},
                              {{box.low.x, cut.low.y}, {cut.low.x, cut.high.y}},
                              {{cut.high.x, cut.low.y}, {box.high.x, cut.high.y}}};
  std::erase_if(parts, [](const PixelBox& part) { return part.IsEmpty(); });
  return parts;
}

std::vector<PixelBox> Subtract(const PixelBox& box, const std::vector<PixelBox>& holes) {
  std::vector<PixelBox> parts{box};
  for (const PixelBox& hole : holes) {
    std::vector<PixelBox> rest;
    for (const PixelBox& part : parts) std::ranges::copy(Subtract(part, hole), std::back_inserter(rest));
    parts = std::move(rest);
  }
  // An empty box comes through uncut, and is dropped here.
  std::erase_if(parts, [](const PixelBox& part) { return part.IsEmpty(); });
  return parts;
}

PixelBox PixelsOf(const PictureArea& area, glm::ivec2 pictureSize) {
  const Vec2 halfSize = Vec2(pictureSize) / 2.f;
  // Rounds outward, so that a pixel touched in part counts: in a picture 100 wide, 0 to 0.25 gives
  // pixels 50 up to 63.
  const glm::ivec2 low = glm::floor((area.low + 1.f) * halfSize),
                   high = glm::ceil((area.high + 1.f) * halfSize);
  return {glm::clamp(low, glm::ivec2(0), pictureSize), glm::clamp(high, glm::ivec2(0), pictureSize)};
}

void MergeArea(std::vector<PictureArea>& areas, const PictureArea& added) {
  for (auto area = areas.begin(); area != areas.end(); ++area) {
    PictureArea both = added;
    both.Include(*area);
    // Areas that only touch may well stay apart.
    const bool overlap = area->low.x < added.high.x && added.low.x < area->high.x &&
                         area->low.y < added.high.y && added.low.y < area->high.y;
    if (!overlap && both.Size() > area->Size() + added.Size() + kAreaOverhead) continue;
    areas.erase(area);
    // The joined area may reach others that were passed over before, so the search starts again.
    // The list is one shorter each time, which ends it, and overlapping areas never stay side by
    // side.
    return MergeArea(areas, both);
  }
  areas.push_back(added);
}

std::vector<PictureArea> ChangedAreas(const View& before, const View& after) {
  if (Setting(before) != Setting(after)) return {PictureArea::Whole()};
  std::vector<PictureArea> areas;
  // Both directions are needed: the items left over from before show where something vanished,
  // those from after where it appeared. An item that moved counts in both places.
  for (const auto& [view, other] : {std::tie(before, after), std::tie(after, before)}) {
    const Coverage coverage(view);
    for (const DrawItem* item : Unmatched(view.items, other.items)) {
      PictureArea area = coverage.OfBody(*item);
      area.Include(coverage.OfShadow(*item));
      if (area.Overlaps(PictureArea::Whole()))
        MergeArea(areas, {glm::max(area.low, -1.f), glm::min(area.high, 1.f)});
    }
  }
  return areas;
}

}  // namespace kesto
