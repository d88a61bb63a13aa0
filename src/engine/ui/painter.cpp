/*
 * Describes shapes as signed distance functions with bounding boxes, combines them by wrapping one
 * function in another, and rasterises them onto a bitmap. Paint walks the pixels in a shape's
 * bounds, turns the distance at a pixel's centre into a coverage from 0 to 1, and passes runs of
 * equal coverage to Cover, which blends them over what is already there. The order of the calls is
 * therefore the order of the layers, the last on top.
 */
#include "engine/ui/painter.h"

#include <algorithm>

namespace kesto::ui {
namespace {

// As y runs down, 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), to the right.
Vec2 Direction(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The floor keeps a segment of no length from dividing by zero: the share is then 0 and the
  // distance is that to `from`.
  const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f));
  return glm::distance(point, from + along * share);
}

bool IsWithinAngles(Vec2 offset, float fromDegrees, float toDegrees) {
  // Swapping and negating the arguments of atan2 inverts Direction. The modulo lets a range cross
  // the top: from 350 to 370, an offset at 5 degrees gives 15, within 20. `toDegrees` must not be
  // below `fromDegrees`, or no angle matches.
  return glm::mod(glm::degrees(std::atan2(offset.x, -offset.y)) - fromDegrees, 360.f) <=
         toDegrees - fromDegrees;
}

Box Around(Vec2 center, Vec2 reach) { return {center - reach, center + reach}; }

Box Both(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Color Over(Color top, Color below) {
  // Colours hold straight alpha, so the mix is weighted by the top's part of the result: 0.5 over
  // 0.5 gives an alpha of 0.75 and the top a share of 2/3. Cover skips an alpha of 0, which keeps
  // the divisor above zero.
  const float alpha = top.a + below.a * (1 - top.a);
  return below.Mixed(top, top.a / alpha).WithAlpha(alpha);
}

}  // namespace

Shape Shape::Grown(float margin) const {
  return {[inner = distance, margin](Vec2 p) { return inner(p) - margin; }, bounds.Grown(margin)};
}

Shape Shape::Moved(Vec2 offset) const {
  return {[inner = distance, offset](Vec2 p) { return inner(p - offset); }, bounds.Moved(offset)};
}

Shape Shape::Turned(float degrees, Vec2 about) const {
  const Affine turn = Affine().About(about, Vec2(1), glm::radians(degrees));
  // The point is turned back instead of the shape being turned, so the inner function needs no
  // change.
  return {[inner = distance, back = turn.Inverse()](Vec2 p) { return inner(back(p)); }, turn(bounds)};
}

Shape Shape::Stroked(float width) const {
  // The absolute value leaves an outline of no thickness at distance 0, and growing it puts half
  // the width on either side.
  return Shape{[inner = distance](Vec2 p) { return std::abs(inner(p)); }, bounds}.Grown(width / 2);
}

Shape operator|(Shape a, Shape b) {
  return {[a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }, Both(a.bounds, b.bounds)};
}

Shape operator&(Shape a, Shape b) {
  return {[a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }, a.bounds.Intersection(b.bounds)};
}

Shape operator-(Shape a, Shape b) {
  // Negating b's distance turns it inside out. The result never reaches outside a, so a's bounds
  // are enough.
  return {[a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }, a.bounds};
}

Shape Circle(Vec2 center, float radius) {
  return {[=](Vec2 p) { return glm::distance(p, center) - radius; }, Around(center, Vec2(radius))};
}

Shape Ellipse(Vec2 center, Vec2 radii) {
  return {[=](Vec2 p) {
            // An estimate from the scaled radius, which is 1 on the edge, divided by how fast it
            // changes. With equal radii r it comes to the exact distance minus r. The centre has
            // no slope to divide by, so it takes the smaller radius as its depth, which is also
            // the limit elsewhere.
            const float level = glm::length((p - center) / radii),
                        slope = glm::length((p - center) / (radii * radii));
            const float deepest = -std::min(radii.x, radii.y);
            return slope > 0 ? std::max(level * (level - 1) / slope, deepest) : deepest;
          },
          Around(center, radii)};
}

Shape RoundedBox(Vec2 min, Vec2 max, float radius) {
  const Box box{min, max};
  // Half the shorter side is the limit: a box of 100 by 20 with a radius of 50 gets 10, and its
  // short ends become half circles.
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  return {[=](Vec2 p) {
            const Vec2 beyond = glm::abs(p - box.Center()) - box.Size() / 2.f + radius;
            return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
          },
          box};
}

Shape Line(Vec2 from, Vec2 to, float width) {
  return Shape{[=](Vec2 p) { return DistanceToSegment(p, from, to); }, Both({from, from}, {to, to})}.Grown(
      width / 2);
}

Shape Polygon(std::vector<Vec2> corners) {
  Box bounds{corners.at(0), corners.at(0)};
  // The bounds must be complete before the corners are moved into the function below.
  for (Vec2 corner : corners) bounds = Both(bounds, {corner, corner});
  return {[corners = std::move(corners)](Vec2 p) {
            float nearest = glm::distance(p, corners.back());
            bool inside = false;
            Vec2 from = corners.back();
            for (Vec2 to : corners) {
              nearest = std::min(nearest, DistanceToSegment(p, from, to));
              // Each edge crossed to the right of the point flips `inside`. Counting a corner
              // level with the point as not below it makes two edges that meet there count once,
              // and level edges are skipped, so the division is never by zero.
              if ((from.y > p.y) != (to.y > p.y))
                inside ^= p.x < Lerp(from.x, to.x, (p.y - from.y) / (to.y - from.y));
              from = to;
            }
            return inside ? -nearest : nearest;
          },
          bounds};
}

Shape Star(Vec2 center, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners(2 * points);
  // Even corners lie on the outer radius, the first at the top. Five points make ten corners, 36
  // degrees apart.
  for (int i = 0; i < 2 * points; ++i)
    corners[i] = center + Direction(180.f * i / points) * (i % 2 ? innerRadius : outerRadius);
  return Polygon(std::move(corners));
}

Shape Wedge(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  const Vec2 first = center + Direction(fromDegrees) * radius, last = center + Direction(toDegrees) * radius;
  return {[=](Vec2 p) {
            const float toSides =
                std::min(DistanceToSegment(p, center, first), DistanceToSegment(p, center, last));
            if (!IsWithinAngles(p - center, fromDegrees, toDegrees)) return toSides;
            return std::max(glm::distance(p, center) - radius, -toSides);
          },
          Around(center, Vec2(radius))};
}

Shape Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
  const Vec2 first = center + Direction(fromDegrees) * radius, last = center + Direction(toDegrees) * radius;
  const auto toCurve = [=](Vec2 p) {
    if (IsWithinAngles(p - center, fromDegrees, toDegrees))
      return std::abs(glm::distance(p, center) - radius);
    // Beyond its angles the curve is nearest at one of its ends, which gives the grown arc round
    // caps.
    return std::min(glm::distance(p, first), glm::distance(p, last));
  };
  return Shape{toCurve, Around(center, Vec2(radius))}.Grown(width / 2);
}

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : _bitmap(std::lround(size.x * pixelsPerUnit), std::lround(size.y * pixelsPerUnit), kTransparent),
      _pixelsPerUnit(pixelsPerUnit) {}

Painter& Painter::Paint(const Shape& shape, Color top, Color bottom, float blur) {
  // Coverage falls from 1 to 0 across this width, centred on the shape's edge, and never over less
  // than a pixel. At 2 pixels per unit without blur it is 0.5 units, so a distance of 0.125 gives
  // 0.5 - 0.25 = 0.25.
  const float edge = std::max(blur, 1 / _pixelsPerUnit);
  const Box reach = shape.bounds.Grown(edge);
  // Both ends are held to the bitmap, so a shape wholly outside it leaves the loops with nothing
  // to do.
  const glm::ivec2 first = glm::max(reach.min * _pixelsPerUnit, 0.f);
  const glm::ivec2 end = glm::min(glm::ceil(reach.max * _pixelsPerUnit), Vec2(_bitmap.width, _bitmap.height));
  for (int y = first.y; y < end.y; ++y) {
    const float unitY = (y + 0.5f) / _pixelsPerUnit;
    // The gradient spans the shape's own bounds, not the grown ones; rows beyond them keep the end
    // colours.
    const Color color = top.Mixed(bottom, Clamp01((unitY - shape.bounds.min.y) / shape.bounds.Size().y));
    for (int x = first.x; x < end.x;) {
      const float distance = shape.distance({(x + 0.5f) / _pixelsPerUnit, unitY});
      float coverage = Clamp01(0.5f - distance / edge);
      if (blur > 0) coverage = glm::smoothstep(0.f, 1.f, coverage);
      // The coverage stays the same for at least half the way to the edge, even where distances are
      // estimates.
      const float clear =
          glm::clamp((std::abs(distance) - edge) * _pixelsPerUnit / 2 + 1, 1.f, float(end.x - x));
      // A run is at least one pixel, so the loop always advances. At 2 pixels per unit with an
      // edge of 0.5, a distance of 10 gives 9.5 * 2 / 2 + 1 = 10.5, a run of 10 pixels.
      const int runEnd = x + static_cast<int>(clear);
      Cover(y, x, runEnd, color.WithAlpha(coverage * color.a));
      x = runEnd;
    }
  }
  return *this;
}

void Painter::Cover(int y, int fromX, int toX, Color color) {
  if (color.a <= 0) return;
  if (color.a < 1) {
    for (int x = fromX; x < toX; ++x) _bitmap.Set(x, y, Over(color, _bitmap.At(x, y)));
    return;
  }
  // An opaque colour replaces what is below, so it is converted once and copied over the run
  // without blending.
  const auto bytes = ToBytes(color);
  for (int x = fromX; x < toX; ++x) std::ranges::copy(bytes, &_bitmap.pixels[4 * (y * _bitmap.width + x)]);
}

}  // namespace kesto::ui
