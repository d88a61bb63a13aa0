/*
 * Supplies the parts that the car bodies have in common: hull, cabin with its windows, arches,
 * lamps, bumpers and mirrors. Side views are outlines of (z, y), extruded across x. AddCabin
 * builds walls and panes upright and then tapers them together, while AddGlass tints whatever its
 * callback draws.
 */
#include "game/art/cars/coachwork.h"

#include "game/art/palette.h"

namespace kesto::tow::art {
namespace {

constexpr float kCabinTaper = 0.13f;  // Of its width, at the roof.
constexpr float kWindowFrame = 0.2f;
constexpr float kProud = 0.03f;  // How far a flat detail stands off its surface.

// A pane on the slope between two points of the side view.
void AddScreen(MeshBuilder& mesh, Vec2 bottom, Vec2 top, float halfWidth, float facing) {
  // `along` climbs the slope and `outward` is its normal. For a windscreen that leans back, a
  // facing of 1 points forward and up; the rear window needs -1.
  const Vec2 along = glm::normalize(top - bottom), outward = Vec2(along.y, -along.x) * facing;
  const float length = glm::distance(bottom, top);
  std::vector<Vec3> corners;
  // The pane begins 0.15 up the slope and stops 0.27 short of the top. A slope no longer than 0.42
  // leaves no pane.
  for (const Vec2 point :
       Rounded(RectangleOutline({0, length / 2 - 0.06f}, {2 * halfWidth, length - 0.42f}), 0.2f, 1)) {
    const Vec2 side = bottom + along * point.y + outward * kProud;
    corners.emplace_back(point.x, side.y, side.x);
  }
  mesh.Face(corners, {0, outward.y, outward.x});
}

void AddSideWindows(MeshBuilder& mesh, const Cabin& cabin) {
  const float low = cabin.sill + 0.1f, high = cabin.roof - kWindowFrame - 0.03f;
  // Gives an edge's z at the bottom and top of the glass. From -2.35 at a sill of 1.8 to -1.85 at
  // a roof of 2.9 it yields about -2.30 and -1.95.
  const auto edge = [&](float atSill, float atRoof) {
    const auto at = [&](float y) {
      return Lerp(atSill, atRoof, (y - cabin.sill) / (cabin.roof - cabin.sill));
    };
    return Vec2(at(low), at(high));
  };
  // Each edge is its z at the bottom and at the top of the glass.
  std::vector<Vec2> edges{edge(cabin.rear, cabin.roofRear) + kWindowFrame};
  // Pillars are upright and have to be listed from rear to front, because neighbouring edges bound
  // a pane.
  for (const float pillar : cabin.pillars) edges.emplace_back(pillar);
  edges.push_back(edge(cabin.front, cabin.roofFront) - kWindowFrame);
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    // The 0.09 on either side leaves 0.18 of wall at a pillar.
    const Vec2 from = edges[i] + 0.09f, to = edges[i + 1] - 0.09f;
    AddSidePanel(mesh, Rounded({{from[0], low}, {to[0], low}, {to[1], high}, {from[1], high}}, 0.12f, 1),
                 cabin.width / 2 + kProud);
  }
}

}  // namespace

void AddHull(MeshBuilder& mesh, const Outline& side, float rounding, float width) {
  mesh.Extrude(Rounded(side, rounding), width, 0.2f);
}

void AddCabin(MeshBuilder& mesh, const Cabin& cabin) {
  const Vec2 rear{cabin.rear, cabin.sill}, roofRear{cabin.roofRear, cabin.roof};
  const Vec2 front{cabin.front, cabin.sill}, roofFront{cabin.roofFront, cabin.roof};
  // Extends the slope 0.4 below the sill, so that the hull hides the rounded lower corners. From
  // (1.35, 1.8) under (0.5, 2.9) it reaches about (1.66, 1.4). The roof must be higher than the
  // sill, or this divides by zero.
  const auto sunk = [](Vec2 foot, Vec2 top) { return foot + (foot - top) * 0.4f / (top.y - foot.y); };
  const auto taper = [&](Vertex& vertex) {
    vertex.position.x *= 1 - kCabinTaper * (vertex.position.y - cabin.sill) / (cabin.roof - cabin.sill);
  };
  // Walls and glass share the taper, so the panes stay on the walls.
  mesh.Deformed(taper, [&] {
    mesh.Extrude(Rounded({sunk(rear, roofRear), sunk(front, roofFront), roofFront, roofRear}, 0.28f),
                 cabin.width, 0.17f);
    AddGlass(mesh, cabin.sill, cabin.roof, [&] {
      mesh.Mirrored([&] { AddSideWindows(mesh, cabin); });
      AddScreen(mesh, front, roofFront, cabin.width / 2 - 0.27f, 1);
      if (cabin.rearWindow) AddScreen(mesh, rear, roofRear, cabin.width / 2 - 0.32f, -1);
    });
  });
}

void AddGlass(MeshBuilder& mesh, float low, float high, const MeshBuilder::Parts& parts) {
  const auto sheen = [&](Vertex& vertex) {
    // Heights outside the range are clamped; low and high must differ.
    vertex.color = kGlass.Mixed(kGlassSheen, Clamp01((vertex.position.y - low) / (high - low)));
    vertex.glow = 0.5f;
  };
  mesh.Colored(kGlass).Deformed(sheen, parts);
}

void AddArches(MeshBuilder& mesh, const Axle& axle, float width) {
  Outline arch = EllipseOutline({axle.z, axle.radius}, Vec2(axle.radius + 0.15f), 12);
  // Keeps the upper half. The 0.01 spares the points level with the hub from rounding errors.
  std::erase_if(arch, [&](Vec2 point) { return point.y < axle.radius - 0.01f; });
  // Adds a foot under the last point and then one under the first, which closes the outline in
  // order.
  arch.insert(arch.end(), {{arch.back().x, 0.5f}, {arch.front().x, 0.5f}});
  mesh.Painted(kWhite.Darker(0.6f)).Mirrored([&] { AddSidePanel(mesh, arch, width / 2 + kProud); });
}

void AddNose(MeshBuilder& mesh, float z, float y) {
  // Here z is the body's front end. The boxes are mostly sunk into it: the trim stands out 0.04
  // and the lamps 0.08.
  mesh.Colored(kTrim).Box({0, y - 0.04f, z - 0.1f}, {1.15f, 0.32f, 0.28f});
  mesh.Glowing(kHeadlight).Mirrored([&] { mesh.Box({1.05f, y, z - 0.12f}, {0.66f, 0.42f, 0.4f}, 0.12f); });
}

void AddTail(MeshBuilder& mesh, float z, float y) {
  mesh.Colored(kIvory).Box({0, y - 0.06f, z + 0.1f}, {0.85f, 0.3f, 0.28f});
  mesh.Glowing(kTailLight).Mirrored([&] { mesh.Box({1.08f, y, z + 0.12f}, {0.66f, 0.36f, 0.38f}); });
}

void AddBumpers(MeshBuilder& mesh, Color color, float y) {
  // Placed for a body that ends at 2.68, beyond which they reach 0.15.
  for (const float z : {-2.58f, 2.58f}) mesh.Colored(color).Box({0, y, z}, {3.3f, 0.42f, 0.5f}, 0.15f);
}

void AddMirrors(MeshBuilder& mesh, float z, float y) {
  mesh.Painted().Mirrored([&] { mesh.Box({1.68f, y, z}, {0.36f, 0.26f, 0.18f}); });
}

}  // namespace kesto::tow::art
