/*
 * Computes flat outlines and adds small panels, frames and a traffic cone to a mesh, for models
 * that share them.
 */
#include "game/art/shapes.h"

#include "game/art/palette.h"

namespace kesto::tow::art {

// Ten points, 36 degrees apart, alternate between the full radius and half of it. Sine gives x, so
// the first point is on +y.
Outline StarOutline(Vec2 center, float radius) {
  Outline star;
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(36.f * i);
    star.push_back(center + Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? 0.5f : 1));
  }
  return star;
}

Outline ChevronOutline(Vec2 center, float width, float thickness) {
  // `depth` takes the sign of `width`, so a negative width negates each coordinate: a half turn,
  // which keeps the order of the corners.
  const float half = width / 2, rise = width / 6, depth = std::copysign(thickness / 2, width);
  Outline chevron = {{0, rise + depth}, {half, depth - rise},   {half, -depth - rise},
                     {0, rise - depth}, {-half, -depth - rise}, {-half, depth - rise}};
  for (Vec2& point : chevron) point += center;
  return chevron;
}

void AddFrame(MeshBuilder& mesh, Vec3 center, Vec2 size, float line) {
  const Outline outer = Rounded(RectangleOutline({center.x, center.z}, size), 2.5f * line);
  // The inner corners are rounded by one `line` less, which keeps the band equally wide round
  // them. The loop below pairs points by index, so both outlines must have as many points.
  const Outline inner = Rounded(RectangleOutline({center.x, center.z}, size - 2 * line), 1.5f * line);
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    mesh.Patch({outer[i], outer[next], inner[next], inner[i]}, center.y);
  }
}

void AddSidePanel(MeshBuilder& mesh, const Outline& shape, float x) {
  std::vector<Vec3> corners;
  for (const Vec2 point : shape) corners.emplace_back(x, point.y, point.x);
  mesh.Face(corners, kRight);
}

void AddEndPanel(MeshBuilder& mesh, const Outline& shape, float z, float facing) {
  std::vector<Vec3> corners;
  for (const Vec2 point : shape) corners.emplace_back(point, z);
  mesh.Face(corners, kForward * facing);
}

void AddTrafficCone(MeshBuilder& mesh) {
  mesh.Colored(Color::Hex(0xFF5A36)).Box({0, 0.07f, 0}, {1.15f, 0.14f, 1.15f});
  mesh.Lathe(Vec3(0), {{0.46f, 0.1f}, {0.1f, 1.4f}, {0, 1.4f}}, 8);
  mesh.Colored(kIvory).Lathe(Vec3(0), {{0.35f, 0.58f}, {0.25f, 0.94f}}, 8);
}

}  // namespace kesto::tow::art
