// The UI is measured in canvas units, with x to the right and y up. Screen pixels have y down.
#pragma once

#include "engine/base/math.h"

namespace kesto::ui {

// Points of a rectangle, as fractions from its lower left. They serve as anchors and as alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The values index a Vec2.
enum Axis { kHorizontal, kVertical };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float sides, float ends) : Padding(sides, sides, ends, ends) {}
  constexpr Padding(float l, float r, float t, float b) : left(l), right(r), top(t), bottom(b) {}
  Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Box {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Touches(const Box& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Grown(float margin) const { return {min - margin, max + margin}; }
  Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  bool operator==(const Box&) const = default;
};

// A mapping of the plane: the images of the two unit vectors and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  // The smallest upright box around the mapped one.
  Box operator()(const Box& box) const {
    const Vec2 center = (*this)(box.Center()), half = box.Size() / 2.f;
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {center - reach, center + reach};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // By how much lengths grow, on average.
  float Scale() const { return std::sqrt(std::abs(Determinant())); }
  // Not finite when the scale is 0, so that no box contains what it maps.
  Affine Inverse() const {
    const Affine linear{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
    return {linear.x, linear.y, -linear(origin)};
  }
  // The mapping that first scales and turns (anticlockwise, in radians) about a point.
  Affine About(Vec2 point, Vec2 scale, float angle = 0) const {
    const float cos = std::cos(angle), sin = std::sin(angle);
    const Vec2 newX = (x * cos + y * sin) * scale.x, newY = (y * cos - x * sin) * scale.y;
    return {newX, newY, (*this)(point)-newX * point.x - newY * point.y};
  }
};

}  // namespace kesto::ui
