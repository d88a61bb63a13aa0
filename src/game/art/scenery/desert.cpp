/*
 * Builds the desert scenery: a filling station and mesas at chosen places, then cacti and rocks
 * strewn over the rest. The forecourt and pond are patches in the ground mesh and take up no room
 * by themselves. The pond's area is therefore reserved by hand, while the props reserve their own
 * places as they are put down.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kDune = Color::Hex(0xF2CD96), kSandstone = Color::Hex(0xD9825B),
                kCactus = Color::Hex(0x5DA86F);

void Mesa(MeshBuilder& mesh) {
  mesh.Colored(kSandstone.Lighter(0.25f)).Lathe(Vec3(0), {{7.5f, -0.2f}, {5.4f, 2.4f}, {0, 2.4f}}, 7);
  // Radius and paleness of each layer, from the bottom up. A layer draws in by 0.3 towards its
  // top, so the third, at 4.7, juts out over the second, which ends at 4.3.
  const std::pair<float, float> strata[] = {{5, 0.1f}, {4.6f, 0.35f}, {4.7f, 0}, {4.2f, 0.22f}};
  float y = 2.4f;
  for (const auto& [radius, paleness] : strata) {
    mesh.Colored(kSandstone.Lighter(paleness))
        .Lathe({0, y, 0}, {{radius, 0}, {radius - 0.3f, 1.7f}, {0, 1.7f}}, 7);
    // Must match the height of 1.7 in the profile above, or the layers would part or sink into
    // each other. Four of them from 2.4 end at 9.2.
    y += 1.7f;
  }
  mesh.Colored(kSandstone).Lathe({6, 0, -3.5f}, {{2.2f, -0.2f}, {1.3f, 2}, {1.1f, 5.5f}, {0, 5.7f}}, 5);
}

void Saguaro(MeshBuilder& mesh) {
  // The last `radius` of the height forms the rounded tip. The trunk, 0.62 wide and 5.2 tall, has
  // its shoulder at 4.58, so a stem must be taller than its radius.
  const auto addStem = [&](Vec3 base, float radius, float height) {
    mesh.Lathe(
        base,
        {{0, -0.2f}, {radius, 0}, {radius, height - radius}, {radius * 0.65f, height - 0.15f}, {0, height}},
        8);
  };
  mesh.Colored(kCactus);
  addStem(Vec3(0), 0.62f, 5.2f);
  for (const Vec3 elbow : {Vec3(1.45f, 2.3f, 0), Vec3(-1.4f, 1.6f, 0)}) {
    // The beam starts on the trunk's axis, so its inner end is hidden inside the trunk.
    mesh.Beam({0, elbow.y + 0.15f, 0}, elbow + kUp * 0.15f, 0.62f);
    addStem(elbow, 0.43f, 1.9f);
  }
}

void BarrelCactus(MeshBuilder& mesh) {
  mesh.Colored(kCactus.Lighter(0.12f)).Sphere({0, 0.5f, 0}, Vec3(0.8f), 7);
  // Only the flower is painted, so the tints given when scattering leave the body green.
  mesh.Painted().Sphere({0, 1.35f, 0}, {0.32f, 0.2f, 0.32f}, 5);
}

void FillingStation(MeshBuilder& mesh) {
  // The front wall is at x = 0. Door and window are centred on it and 0.2 thick, so they stand out
  // by 0.1.
  mesh.Colored(kIvory).Box({-3, 2.1f, 0}, {6, 4.6f, 10}, 0.2f);
  mesh.Colored(Color::Hex(0x4FB5B0))
      .Box({-3, 4.6f, 0}, {6.8f, 0.7f, 10.8f}, 0.2f)
      .Box({0, 1.5f, 3}, {0.2f, 3, 1.8f});
  mesh.Colored(kGlassSheen).Box({0, 2.2f, -1.6f}, {0.2f, 1.9f, 5}).Box({-3, 2.2f, -5}, {3.6f, 1.9f, 0.2f});
  mesh.Colored(kChrome).Box({4.5f, 0.15f, 0}, {2, 0.4f, 7}, 0.15f).Cylinder({4.5f, 0, -7}, 0.18f, 6, 6);
  for (const float z : {-1.8f, 1.8f}) {
    mesh.Colored(kBrickRed).Box({4.5f, 1.5f, z}, {1, 2.6f, 1.4f}, 0.25f);
    mesh.Colored(kWhite).Box({4.5f, 2, z}, {1.08f, 0.7f, 0.9f});
  }
  // The quarter turn about x lays the disc's axis along z. The star is thicker than the disc, 0.26
  // against 0.2 to each side, so it shows on both faces.
  mesh.At({4.5f, 7, -7}, {90, 0, 0}, [&] {
    mesh.Colored(kBrickRed).Cylinder({0, -0.2f, 0}, 1.6f, 0.4f, 14);
    mesh.Colored(kWhite).Prism(StarOutline({0, 0}, -1.2f), -0.26f, 0.26f);
  });
}

void Forecourt(MeshBuilder& mesh) {
  mesh.Colored(Color::Hex(0xD9CDBB)).Patch(Rounded(RectangleOutline({-16, 12}, {19, 18}), 2), 0.06f);
  AddPond(mesh, {25, -31}, {4.5f, 6}, Color::Hex(0x55C6DA), Color::Hex(0xB9CF84));
}

}  // namespace

void BuildDesert(SceneObject& root) {
  Landscape land(root);
  land.Ground({kDune, Color::Hex(0xEBC186), Color::Hex(0x7B7688), Color::Hex(0xFBEBD0)}, Forecourt);
  // The pond covers x from 20.5 to 29.5 and z from -37 to -25, so this leaves a small margin
  // around it. Move the two together.
  land.Reserve({19, -38}, {31, -24});
  const Prop mesa{"mesa", 7.5f, Mesa}, saguaro{"saguaro", 1.8f, Saguaro};
  land.Put({"filling station", 9, FillingStation}, {-14, 17});
  land.Put(mesa, {-24, 38});
  land.Put(mesa, {-42, 56}, {.yaw = 80, .scale = 1.3f});
  land.Put(mesa, {-19, 68}, {.yaw = 200, .scale = 0.9f});
  land.Put(mesa, {36, -14}, {.yaw = 120, .scale = 0.6f});
  land.Put(saguaro, {-10, -6}, {.yaw = -30});
  land.Put(saguaro, {23, -12}, {.yaw = -40});
  land.Row(kBarrel, {-8, -2}, {-9.8f, -1.5f}, 2, {.tint = kBrickRed});
  land.Scatter(saguaro, 24);
  land.Scatter(kRock, 28, {kSandstone, kSandstone.Lighter(0.3f)});
  land.Scatter({"barrel cactus", 0.9f, BarrelCactus}, 26, {Color::Hex(0xFF8FB5), kSignalYellow});
}

}  // namespace kesto::tow::art
