// The triangles of the meshes that a camera would draw just now, in world space, for tests of what stands
// inside or in front of what. The tests' own thread; meshes are built once and kept for the process.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace kesto::test {

struct Triangle {
  Vec3 a, b, c;
};

// What one mesh renderer draws.
struct DrawnShape {
  const SceneObject* object = nullptr;
  std::vector<Triangle> triangles;
  Bounds bounds;  // Of the triangles, in world space.
};

// Those of the active objects under `root`, the root too, that `wanted` accepts; blend shapes applied.
std::vector<DrawnShape> DrawnShapes(const SceneObject& root,
                                    const std::function<bool(const SceneObject&)>& wanted);

// The box around all that is drawn of `object` and its descendants, in the object's own axes.
Bounds DrawnBoundsOf(const SceneObject& object);

// A box in `boxToWorld`'s axes.
struct PlacedBox {
  Bounds box;
  Mat4 boxToWorld{1};
};
// Whether the triangle and the box share any point.
bool Overlaps(const Triangle& triangle, const PlacedBox& box);

// The nearest of the shapes along the ray, met from either side, and how far.
struct ShapeHit {
  const DrawnShape* shape = nullptr;
  float distance = 0;
};
std::optional<ShapeHit> FirstHit(const Ray& ray, const std::vector<DrawnShape>& shapes);

}  // namespace kesto::test
