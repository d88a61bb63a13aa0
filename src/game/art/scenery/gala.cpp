/*
 * Builds the gala scenery around a large trophy and two rope barriers along the road. The carpet's
 * rays belong to the ground mesh. Fixed props go down first, then a limit is set on how far away
 * scattered things may stand, and only then are coins, gifts, balloons and stars strewn about.
 * That limit must come before the scattering to have an effect.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kCarpet = Color::Hex(0x7A55D6), kRibbon = Color::Hex(0xFF7BB8), kMint = Color::Hex(0x5FDCCB);

void Coins(MeshBuilder& mesh) {
  const std::pair<Vec2, int> stacks[] = {{{0, 0}, 5}, {{1.9f, 0.6f}, 3}, {{0.5f, -1.9f}, 2}};
  for (const auto& [at, count] : stacks) {
    for (int coin = 0; coin < count; ++coin) {
      // Every second coin is darker and shifted by 0.14, so that the coins in a stack can be told
      // apart.
      mesh.Colored(kGold.Darker(coin % 2 * 0.1f))
          .Cylinder({at.x + coin % 2 * 0.14f, 0.45f * coin - 0.1f, at.y}, 1, 0.45f, 10);
    }
    // A stack ends at 0.45 * count - 0.1, so the star lies 0.04 above it: for five coins, 2.19
    // over 2.15.
    mesh.Colored(kGold.Lighter(0.45f)).Patch(StarOutline(at, 0.65f), 0.45f * count - 0.06f);
  }
}

void Gift(MeshBuilder& mesh) {
  // Box and lid keep the builder's starting colour, as no other has been chosen yet.
  mesh.Box({0, 1, 0}, {2.6f, 2.3f, 2.6f}).Box({0, 2.2f, 0}, {2.9f, 0.6f, 2.9f}, 0.1f);
  // The bands are slightly larger than the lid, 2.96 against 2.9 across and up to 2.54 against
  // 2.5, so they show around it.
  mesh.Colored(kIvory).Box({0, 1.2f, 0}, {2.96f, 2.68f, 0.5f}).Box({0, 1.2f, 0}, {0.5f, 2.68f, 2.96f});
  mesh.Mirrored([&] { mesh.Sphere({0.5f, 2.85f, 0}, {0.55f, 0.4f, 0.3f}, 6); });
}

void Balloons(MeshBuilder& mesh) {
  const std::pair<Vec3, Color> balloons[] = {
      {{0, 6.4f, 0}, kRibbon}, {{1.3f, 5, 0.5f}, kGold}, {{-1.1f, 5.1f, -0.7f}, kMint}};
  for (const auto& [at, color] : balloons) {
    mesh.Colored(kIvory).Beam(Vec3(0), at, 0.07f);
    mesh.Colored(color).Sphere(at, {1, 1.2f, 1}, 10);
  }
}

void Trophy(MeshBuilder& mesh) {
  mesh.Colored(kIvory).Cylinder(Vec3(0), 5.5f, 0.8f, 20).Cylinder(Vec3(0), 4.2f, 1.6f, 20);
  // The profile climbs the outside to the rim at 8, steps in to 2.7 and goes down again to the
  // axis at 6, which leaves the cup hollow. The base plate ends at 1.6, where the lathe starts.
  mesh.Colored(kGold).Lathe({0, 1.6f, 0},
                            {{2.2f, 0},
                             {2, 0.6f},
                             {0.6f, 1.2f},
                             {0.5f, 2.8f},
                             {2.1f, 4},
                             {2.9f, 6},
                             {3.1f, 8},
                             {2.7f, 8},
                             {2.3f, 6.5f},
                             {0, 6}},
                            16);
  mesh.Mirrored([&] {
    mesh.Beam({2.8f, 8.7f, 0}, {4.6f, 8.7f, 0}, 0.5f)
        .Beam({4.4f, 8.8f, 0}, {4.1f, 6.9f, 0}, 0.5f)
        .Beam({4.2f, 7, 0}, {2.2f, 6, 0}, 0.5f);
  });
}

// The rope runs along +z and ends 6 away at the height where it began, so it meets the next post
// only in rows that run along z with a spacing of 6.
void RopePost(MeshBuilder& mesh) {
  mesh.Colored(kGold)
      .Lathe(Vec3(0), {{0.5f, 0}, {0.15f, 0.3f}, {0.15f, 1.9f}}, 6)
      .Sphere({0, 2.1f, 0}, Vec3(0.34f), 6);
  mesh.Colored(kRibbon)
      .Beam({0, 1.8f, 0}, {0, 1.15f, 2}, 0.2f)
      .Beam({0, 1.15f, 2}, {0, 1.15f, 4}, 0.2f)
      .Beam({0, 1.15f, 4}, {0, 1.8f, 6}, 0.2f);
}

void Sunburst(MeshBuilder& mesh) {
  mesh.Colored(kCarpet.Lighter(0.12f));
  for (int ray = 0; ray < 14; ++ray) {
    // A ray is about 12.5 degrees wide and the rays are about 25.7 apart, so rays and gaps come
    // out nearly equal.
    mesh.At({5, 0, 5}, {0, ray * 360.f / 14, 0}, [&] {
      mesh.Patch({{0, 0}, {-24, 220}, {24, 220}}, -0.03f);
    });
  }
}

}  // namespace

void BuildGala(SceneObject& root) {
  Landscape land(root);
  // Land and blotches share one colour, so the blotches do not show and the rays are the only
  // pattern.
  land.Ground({kCarpet, kCarpet, Color::Hex(0x9690C4), kGold}, Sunburst);
  // Keeps scattered things off the ground beside the trophy, on its side of lower z.
  land.Reserve({-20, -12}, {-8, 12});
  land.Put({"trophy", 5.5f, Trophy}, {-16, 14}, {.yaw = -30, .scale = 0.85f});
  const Prop post{"rope post", 0.6f, RopePost}, balloons{"balloons", 2, Balloons};
  // 17 gaps over 102 and, in the next row, 8 gaps over 48 both give the spacing of 6 that the
  // ropes need.
  land.Row(post, {-7.4f, -20}, {-7.4f, 82}, 18);
  land.Row(post, {17.9f, -20}, {17.9f, 28}, 9);
  land.Put(balloons, {-10.5f, 22});
  // What stood beyond would do so behind the plan on the longest trucks, for which the camera stands back.
  land.ClearBeyond(24);
  land.Scatter({"coins", 2.2f, Coins}, 18);
  land.Scatter({"gift", 1.9f, Gift}, 18, {kRibbon, kMint});
  land.Scatter(balloons, 8);
  land.Scatter({"star", 1,
                [](MeshBuilder& mesh) {
                  mesh.Glowing(kHeadlight).Patch(StarOutline({0, 0}, 0.8f), 0.06f);
                }},
               40);
}

}  // namespace kesto::tow::art
