#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace kesto {

// Builds low-polygon models out of simple solids. Each takes the current colour and placement.
// Bevels are shaded as if rounded. Outlines are simple polygons, in either winding.
class MeshBuilder {
 public:
  using Outline = std::vector<Vec2>;
  using Parts = std::function<void()>;

  // A colour that the material's colour multiplies; a new builder paints white.
  MeshBuilder& Painted(Color shade = kWhite) { return Use(shade, 1, 0); }
  // A colour that no material changes.
  MeshBuilder& Colored(Color color) { return Use(color, 0, 0); }
  // The same, as bright in shadow as in the sun.
  MeshBuilder& Glowing(Color color) { return Use(color, 0, 1); }

  // Adds the parts scaled, turned and then moved.
  MeshBuilder& At(Vec3 position, const Parts& parts) { return At(position, Vec3(0), Vec3(1), parts); }
  MeshBuilder& At(Vec3 position, Vec3 euler, const Parts& parts) {
    return At(position, euler, Vec3(1), parts);
  }
  MeshBuilder& At(Vec3 position, Vec3 euler, Vec3 scale, const Parts& parts);
  // Adds the parts twice: as they are, and mirrored in x.
  MeshBuilder& Mirrored(const Parts& parts);
  // Adds the parts and lets `change` alter each of their vertices, in the mesh's own space.
  MeshBuilder& Deformed(const std::function<void(Vertex&)>& change, const Parts& parts);

  MeshBuilder& Box(Vec3 center, Vec3 size, float bevel = 0);
  // A square bar between two points.
  MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness);
  // A side view, of points (z, y), extruded along x to `width` and centred on x = 0.
  MeshBuilder& Extrude(const Outline& side, float width, float bevel = 0);
  // A plan, of points (x, z), raised from `bottom` to `top`.
  MeshBuilder& Prism(const Outline& plan, float bottom, float top, float bevel = 0);
  // Points (radius, y), from the bottom up, turned about the y axis through `base`. Fewer than eight sides
  // are shaded as facets.
  MeshBuilder& Lathe(Vec3 base, const Outline& profile, int sides = 12);
  MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 12);
  MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 12);
  MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 10);

  // A flat shape of points (x, z) that faces up.
  MeshBuilder& Patch(const Outline& plan, float y);
  // A flat convex face, seen from the side that `outward` points to.
  MeshBuilder& Face(const std::vector<Vec3>& corners, Vec3 outward);

  Geometry Take() { return std::move(_geometry); }

 private:
  MeshBuilder& Use(Color color, float paint, float glow);
  MeshBuilder& Placed(const Mat4& placement, const Parts& parts);
  uint32_t AddVertex(Vec3 position, Vec3 normal);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  Geometry _geometry;
  Vertex _style;
  Mat4 _placement{1};
  glm::mat3 _normalPlacement{1};
};

MeshBuilder::Outline RectangleOutline(Vec2 center, Vec2 size);
MeshBuilder::Outline EllipseOutline(Vec2 center, Vec2 radii, int sides = 16);
// Replaces every corner by a curve of `steps` edges that begins up to `radius` before it.
MeshBuilder::Outline Rounded(const MeshBuilder::Outline& outline, float radius, int steps = 2);

}  // namespace kesto
