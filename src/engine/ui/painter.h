// Pictures made in code. Coordinates run from the top left, y down, in units of the painter's choosing.
//
//   Painter painter({100, 100}, 2);
//   painter.Fill(Circle({50, 50}, 48), kYellow, kOrange).Fill(Arc({50, 50}, 28, 110, 250, 7), kBlack);
#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace kesto::ui {

struct Shape {
  // To the edge; negative inside.
  std::function<float(Vec2)> distance;
  Box bounds;

  // With rounded corners; a negative margin shrinks it.
  Shape Grown(float margin) const;
  Shape Moved(Vec2 offset) const;
  // Clockwise about a point.
  Shape Turned(float degrees, Vec2 about) const;
  // A line along the edge.
  Shape Stroked(float width) const;
};

// Union, intersection and difference.
Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
Shape RoundedBox(Vec2 min, Vec2 max, float radius = 0);
// With round ends.
Shape Line(Vec2 from, Vec2 to, float width);
Shape Polygon(std::vector<Vec2> corners);
Shape Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
// Angles run clockwise from the top, in degrees.
Shape Wedge(Vec2 center, float radius, float fromDegrees, float toDegrees);
Shape Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);

// Paints smooth-edged shapes, one over the other, on a transparent bitmap.
class Painter {
 public:
  explicit Painter(Vec2 size, float pixelsPerUnit = 1);

  Painter& Fill(const Shape& shape, Color color) { return Fill(shape, color, color); }
  Painter& Fill(const Shape& shape, Color top, Color bottom) { return Paint(shape, top, bottom, 0); }
  // With an edge that fades over `blur` units, for shadows and glows.
  Painter& Glow(const Shape& shape, Color color, float blur) { return Paint(shape, color, color, blur); }

  const Bitmap& Picture() const { return _bitmap; }

 private:
  Painter& Paint(const Shape& shape, Color top, Color bottom, float blur);
  void Cover(int y, int fromX, int toX, Color color);

  Bitmap _bitmap;
  float _pixelsPerUnit;
};

}  // namespace kesto::ui
