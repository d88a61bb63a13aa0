/*
 * Builds the farm scenery. Pond, yard and crop field are part of the ground mesh, so their areas
 * are reserved by hand before anything is scattered. Buildings, fences, bales and sheep are put at
 * fixed places, some of them inside those areas. Trees, bushes and flowers come last and settle on
 * free ground.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kLeaf = Color::Hex(0x58AE5B), kYoungLeaf = Color::Hex(0x7FC45A);
constexpr Color kStraw = Color::Hex(0xF0CF6B);

void Barn(MeshBuilder& mesh) {
  AddHouse(mesh, {9, 5, 8.5f}, kBrickRed, Color::Hex(0x6C7590));
  mesh.Colored(kIvory);
  // The two passes swap the ends in z, which gives the crossed braces. They lie at 4.65, just
  // outside the wall of the 9 wide house.
  for (const float way : {-1.f, 1.f}) mesh.Beam({4.65f, 0.1f, 1.4f * way}, {4.65f, 3, -1.4f * way}, 0.22f);
  mesh.Colored(kChrome).Cylinder({-1.5f, 0, 7}, 2.1f, 8.5f);
  mesh.Colored(kBrickRed).Sphere({-1.5f, 8.5f, 7}, {2.2f, 1.7f, 2.2f}, 12);
}

void Windmill(MeshBuilder& mesh) {
  mesh.Colored(kIvory).Lathe(Vec3(0), {{2.7f, -0.2f}, {1.7f, 8}}, 10);
  mesh.Colored(kBrickRed).Cone({0, 8, 0}, 2.3f, 2.6f, 10);
  mesh.Colored(kWood).Box({2.45f, 1.1f, 0}, {0.4f, 2.2f, 1.3f}).Box({2, 7.6f, 0}, {1.6f, 0.7f, 0.7f}, 0.2f);
  // Quarter turns, all offset by 35 degrees so that the sails make a slanted cross. They turn
  // about x, in the plane of x = 2.6, so the mill faces +x.
  for (const float turn : {35, 125, 215, 305}) {
    mesh.At({2.6f, 7.6f, 0}, {turn, 0, 0}, [&] {
      mesh.Colored(kWood).Beam(Vec3(0), {0, 5.2f, 0}, 0.25f);
      mesh.Colored(kPaleWood).Box({0, 3.3f, 0.7f}, {0.12f, 3.6f, 1.3f});
    });
  }
}

void HayBale(MeshBuilder& mesh) {
  // The turn about z sends the cylinder's +y to -x. Starting at 0.9 with a length of 1.8, the bale
  // runs from 0.9 to -0.9 and is centred on its place.
  mesh.At({0.9f, 1, 0}, {0, 0, 90}, [&] {
    mesh.Colored(kStraw).Cylinder(Vec3(0), 1.1f, 1.8f, 10);
    // Longer than the bale by 0.04 at either end, so the dark core shows on both faces.
    mesh.Colored(kStraw.Darker(0.14f)).Cylinder({0, -0.04f, 0}, 0.6f, 1.88f, 8);
  });
}

void Sheep(MeshBuilder& mesh) {
  mesh.Colored(kWhite).Sphere({0, 1.15f, 0}, {0.8f, 0.75f, 1.1f}, 8);
  mesh.Colored(kTrim)
      .Box({0, 1.4f, 1.15f}, {0.55f, 0.6f, 0.7f}, 0.15f)
      .Box({0, 1.6f, 1}, {1.05f, 0.14f, 0.22f});
  mesh.Mirrored([&] {
    for (const float z : {-0.5f, 0.5f}) mesh.Box({0.35f, 0.25f, z}, {0.22f, 0.7f, 0.22f});
  });
}

void Flowers(MeshBuilder& mesh) {
  for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0.6f), Vec2(-0.3f, 1.1f)}) {
    // The petals take the tint given when scattering, while the hearts stay gold.
    mesh.Painted().Patch(EllipseOutline(at, Vec2(0.34f), 6), 0.2f);
    mesh.Colored(kGold).Patch(EllipseOutline(at, Vec2(0.13f), 4), 0.24f);
  }
}

void Fields(MeshBuilder& mesh) {
  AddPond(mesh, {24, -36}, {6, 7.5f}, Color::Hex(0x62C4EE), Color::Hex(0xEBDDA9));
  mesh.Colored(Color::Hex(0xE3CF9A)).Patch(Rounded(RectangleOutline({-12, 17}, {11, 7}), 2), 0.06f);
  mesh.Colored(Color::Hex(0xB58A5E)).Patch(Rounded(RectangleOutline({26, -10}, {11, 22}), 1.5f), 0.06f);
  for (int row = 0; row < 4; ++row) {
    // Rows stand at 22.3, 24.8, 27.3 and 29.8, all within the soil patch, which spans x from 20.5
    // to 31.5.
    const float x = 22.3f + row * 2.5f;
    mesh.Colored(Color::Hex(0x9D7149)).Box({x, 0, -10}, {1.4f, 0.5f, 20}, 0.25f);
    mesh.Colored(row % 2 ? kYoungLeaf : kLeaf);
    for (float z = -18.5f; z < 0; z += 2.4f) mesh.Sphere({x, 0.5f, z}, {0.7f, 0.55f, 0.7f}, 6);
  }
}

}  // namespace

void BuildFarm(SceneObject& root) {
  Landscape land(root);
  land.Ground({Color::Hex(0xA9D97E), Color::Hex(0x9ED273), Color::Hex(0x747F96), kIvory}, Fields);
  // One area covers both the pond and the crop field; the next covers the yard in front of the
  // barn.
  land.Reserve({17, -45}, {32, 2});
  land.Reserve({-24, 10}, {-6, 28});
  land.Put({"barn", 6, Barn}, {-14, 12}, {.scale = 0.75f});
  // Tall enough to draw the eye, so it stands low on the screen, clear of the buttons and the plan.
  land.Put({"windmill", 4, Windmill}, {-12.5f, 4}, {.yaw = 50, .scale = 0.8f});
  // In each row the count is one more than the number of gaps, and posts are 6 apart: 24 / 4, 48 /
  // 8 and 42 / 7. Change the ends and the count together. The break from z = 8 to 26 leaves the
  // yard open to the road.
  land.Row(kFence, {-8, -16}, {-8, 8}, 5);
  land.Row(kFence, {-8, 26}, {-8, 74}, 9);
  land.Row(kFence, {18.6f, -18}, {18.6f, 24}, 8);
  const Prop bale{"hay bale", 1.3f, HayBale}, sheep{"sheep", 1.3f, Sheep};
  land.Row(bale, {-11.5f, 25}, {-13.5f, 27.5f}, 2, {.yaw = 20});
  land.Put(sheep, {-9.5f, 19}, {.yaw = 110});
  land.Put(sheep, {19.5f, -49}, {.yaw = 70});
  land.Put(sheep, {23, -53}, {.yaw = 200, .scale = 0.8f});
  land.Scatter(kTree, 34, {kLeaf, kYoungLeaf});
  land.Scatter(kBush, 22, {kLeaf, kYoungLeaf});
  land.Scatter({"flowers", 1, Flowers}, 40, {kWhite, Color::Hex(0xFFE9A0)});
}

}  // namespace kesto::tow::art
