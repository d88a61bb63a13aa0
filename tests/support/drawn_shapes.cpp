/*
 * Turns the active part of a scene into world-space triangles and answers geometric questions
 * about them. Collect walks the object tree, lets the enabled mesh renderers submit their draw
 * items and applies blend and matrix to the cached geometry. The box and ray tests then work on
 * those triangles alone, without the scene. Bounds kept with each shape let a ray skip whole
 * meshes.
 */
#include "support/drawn_shapes.h"

#include <map>

#include "engine/render/drawable.h"

namespace kesto::test {
namespace {

// Geometry is kept by mesh pointer, so a mesh is built at its first use and later changes to it go
// unseen. References into a `std::map` stay valid as it grows.
const Geometry& GeometryOf(const MeshPtr& mesh) {
  static std::map<MeshPtr, Geometry> built;
  auto [at, isNew] = built.try_emplace(mesh);
  if (isNew) at->second = mesh->Build();
  return at->second;
}

void Collect(const SceneObject& object, const std::function<bool(const SceneObject&)>& wanted,
             std::vector<DrawnShape>& shapes) {
  // An inactive object hides its whole subtree, whereas one that `wanted` refuses still has its
  // children visited.
  if (!object.IsActive()) return;
  if (wanted(object)) {
    DrawList items;
    for (const auto& behaviour : object.Behaviours()) {
      const auto* renderer = dynamic_cast<const MeshRenderer*>(behaviour.get());
      if (renderer && renderer->Enabled()) renderer->Submit(items);
    }
    for (const DrawItem& item : items) {
      const Geometry& geometry = GeometryOf(item.mesh);
      DrawnShape& shape = shapes.emplace_back(DrawnShape{.object = &object});
      const auto corner = [&](uint32_t index) {
        const Vertex& vertex = geometry.vertices[index];
        // The blend offset is in mesh space and so is added before the matrix. The 1 makes the
        // matrix's translation count.
        const Vec3 point = item.matrix * Vec4(vertex.position + vertex.blendOffset * item.blend, 1);
        shape.bounds.Include(point);
        return point;
      };
      // Bounds grow only by corners that a triangle uses; one or two indices left over at the end
      // are ignored.
      for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        shape.triangles.push_back(
            {corner(geometry.indices[i]), corner(geometry.indices[i + 1]), corner(geometry.indices[i + 2])});
      }
    }
  }
  for (const SceneObject* child : object.Children()) Collect(*child, wanted, shapes);
}

// The corners are relative to the box's centre, so the box covers -reach to reach along the axis.
// Half size (1, 2, 3) on axis (1, 1, 0) reaches 3: corners at 4, 5 and 6 are apart, while one at 3
// touches and counts as meeting. The axis needs no unit length, as both sides scale alike, and a
// zero axis from parallel edges never separates.
bool Separates(Vec3 axis, const Vec3 (&corners)[3], Vec3 halfSize) {
  const float reach = glm::dot(halfSize, glm::abs(axis));
  const float a = glm::dot(axis, corners[0]), b = glm::dot(axis, corners[1]), c = glm::dot(axis, corners[2]);
  return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
}

// Narrows the stretch of the ray that lies between the box's faces, axis by axis. If x allows 2 to
// 4 and y allows 5 to 6, near becomes 5 and far 4: a miss. Starting near at 0 leaves out boxes
// behind the origin.
bool MeetsBox(const Ray& ray, const Bounds& box) {
  float near = 0, far = 1e30f;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = ray.direction[axis];
    // A ray parallel to these faces never crosses them, and dividing by its step would be
    // meaningless; it must already lie between them.
    if (std::abs(step) < 1e-9f) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return false;
      continue;
    }
    const float a = (box.min[axis] - ray.origin[axis]) / step, b = (box.max[axis] - ray.origin[axis]) / step;
    near = std::max(near, std::min(a, b));
    far = std::min(far, std::max(a, b));
  }
  return near <= far;
}

// The Möller–Trumbore test: u and v are the weights of corners b and c at the point where the ray
// meets the plane. The determinant's sign tells the side, so taking its absolute value admits
// both. Distance counts in lengths of `ray.direction`.
std::optional<float> HitDistance(const Ray& ray, const Triangle& triangle) {
  const Vec3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a;
  const Vec3 across = glm::cross(ray.direction, ac);
  const float determinant = glm::dot(ab, across);
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  const Vec3 fromA = ray.origin - triangle.a;
  const float u = glm::dot(fromA, across) / determinant;
  const Vec3 up = glm::cross(fromA, ab);
  const float v = glm::dot(ray.direction, up) / determinant;
  const float distance = glm::dot(ac, up) / determinant;
  if (u < 0 || v < 0 || u + v > 1 || distance < 0) return std::nullopt;
  return distance;
}

}  // namespace

std::vector<DrawnShape> DrawnShapes(const SceneObject& root,
                                    const std::function<bool(const SceneObject&)>& wanted) {
  std::vector<DrawnShape> shapes;
  Collect(root, wanted, shapes);
  return shapes;
}

Bounds DrawnBoundsOf(const SceneObject& object) {
  // Corners go back into the object's own axes one by one, which keeps the box tight when the
  // object is turned in the world.
  const Mat4 toLocal = glm::inverse(object.DrawMatrix());
  Bounds bounds;
  for (const DrawnShape& shape : DrawnShapes(object, [](const SceneObject&) { return true; })) {
    for (const Triangle& triangle : shape.triangles) {
      for (const Vec3 corner : {triangle.a, triangle.b, triangle.c})
        bounds.Include(toLocal * Vec4(corner, 1));
    }
  }
  return bounds;
}

// The separating axes of a box and a triangle: the box's faces, the triangle's face, and the crosses of
// their edges.
bool Overlaps(const Triangle& triangle, const PlacedBox& placed) {
  // In the box's own axes, the box lies square to the axes and only the triangle has to be
  // transformed.
  const Mat4 toBox = glm::inverse(placed.boxToWorld);
  const Vec3 center = placed.box.Center(), halfSize = placed.box.Size() / 2.f;
  const Vec3 corners[3] = {Vec3(toBox * Vec4(triangle.a, 1)) - center,
                           Vec3(toBox * Vec4(triangle.b, 1)) - center,
                           Vec3(toBox * Vec4(triangle.c, 1)) - center};
  const Vec3 edges[3] = {corners[1] - corners[0], corners[2] - corners[1], corners[0] - corners[2]};
  const Vec3 boxAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const Vec3 axis : boxAxes) {
    if (Separates(axis, corners, halfSize)) return false;
  }
  if (Separates(glm::cross(edges[0], edges[1]), corners, halfSize)) return false;
  for (const Vec3 edge : edges) {
    for (const Vec3 axis : boxAxes) {
      if (Separates(glm::cross(edge, axis), corners, halfSize)) return false;
    }
  }
  // No gap along any of the 13 axes means, for two convex shapes, that they share a point.
  return true;
}

// The hit points into `shapes`, so that vector must outlive it unchanged. Of equally distant hits,
// the first found stays.
std::optional<ShapeHit> FirstHit(const Ray& ray, const std::vector<DrawnShape>& shapes) {
  std::optional<ShapeHit> first;
  for (const DrawnShape& shape : shapes) {
    if (!MeetsBox(ray, shape.bounds)) continue;
    for (const Triangle& triangle : shape.triangles) {
      const auto distance = HitDistance(ray, triangle);
      if (distance && (!first || *distance < first->distance)) first = ShapeHit{&shape, *distance};
    }
  }
  return first;
}

}  // namespace kesto::test
