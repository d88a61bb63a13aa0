/*
 * Builds a snowy environment with a chalet, snowmen, an igloo and a frozen pond among firs. The
 * pond is drawn as part of the ground, so BuildWinter reserves its area by hand, along with a
 * clearing on the far side, before anything is scattered.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kSnow = Color::Hex(0xE4EDF7), kFir = Color::Hex(0x3E8F7C);

// Each tier is a cone 3 high that starts 1.8 above the last, so they overlap by 1.2. The snow
// begins at 0.66 of the radius where the cone has narrowed to 0.6, and ends 0.15 above its tip, so
// it covers the cone's upper part.
void Fir(MeshBuilder& mesh) {
  mesh.Colored(kWood).Cylinder({0, -0.2f, 0}, 0.4f, 1.6f, 5);
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 2.5f - 0.6f * tier;
    const Vec3 base{0, 1.2f + 1.8f * tier, 0};
    mesh.Painted().Cone(base, radius, 3, 7);
    mesh.Colored(kWhite).Lathe(base, {{radius * 0.66f, 1.2f}, {0, 3.15f}}, 7);
  }
}

void Chalet(MeshBuilder& mesh) {
  AddHouse(mesh, {8, 4, 8}, kWood, kWhite);
  // The foot, at y = 5.3, is below the roof here, so the slope leaves no gap under the chimney.
  mesh.Colored(kBrickRed).Box({-1.5f, 6.8f, -1.8f}, {1.3f, 3, 1.3f});
  mesh.Colored(kWhite).Box({-1.5f, 8.4f, -1.8f}, {1.6f, 0.4f, 1.6f}, 0.18f);
  mesh.Colored(kWood.Darker(0.18f));
  // The beams are 0.05 proud of the walls, which are 8 by 8.
  for (const float y : {0.3f, 0.9f, 3.2f}) mesh.Box({0, y, 0}, {8.1f, 0.14f, 8.1f});
}

void Snowman(MeshBuilder& mesh) {
  mesh.Colored(kWhite)
      .Sphere({0, 1.1f, 0}, Vec3(1.45f))
      .Sphere({0, 2.9f, 0}, Vec3(1.05f))
      .Sphere({0, 4.3f, 0}, Vec3(0.8f));
  mesh.Colored(kBrickRed)
      .Cylinder({0, 3.55f, 0}, 0.85f, 0.3f, 10)
      .Box({0.95f, 3.1f, 0.4f}, {0.2f, 1.1f, 0.4f});
  mesh.Colored(kRubber).Cylinder({0, 4.9f, 0}, 0.8f, 0.12f, 10).Cylinder({0, 5, 0}, 0.5f, 0.8f, 10);
  for (const float side : {-1.f, 1.f}) {
    mesh.Colored(kRubber).Box({0.7f, 4.5f, 0.28f * side}, Vec3(0.17f));
    mesh.Colored(kWood).Beam({0, 3, 0.9f * side}, {0, 3.9f, 2.3f * side}, 0.16f);
  }
  // Cones point along +y; the turn of -90 degrees about z aims the nose along +x, the way the face
  // looks.
  mesh.Colored(Color::Hex(0xFF8A24)).At({0.7f, 4.25f, 0}, {0, 0, -90}, [&] {
    mesh.Cone(Vec3(0), 0.17f, 0.8f, 6);
  });
}

// The sphere and the tunnel are centred on the ground, so their lower halves are buried. The
// tunnel runs from x = 2 to 3.8, and the dark opening lies 0.04 in front of its end; move them
// together.
void Igloo(MeshBuilder& mesh) {
  mesh.Colored(Color::Hex(0xDCEEFB)).Sphere(Vec3(0), Vec3(3), 7);
  mesh.At({2.9f, 0, 0}, [&] { mesh.Extrude(EllipseOutline({0, 0}, {1.3f, 1.8f}, 10), 1.8f); });
  AddSidePanel(mesh.Colored(kGlass), EllipseOutline({0, 0}, {0.85f, 1.3f}, 10), 3.84f);
}

void Ice(MeshBuilder& mesh) { AddPond(mesh, {26, -24}, {6, 10}, Color::Hex(0xA5DCF5), kWhite); }

}  // namespace

void BuildWinter(SceneObject& root) {
  Landscape land(root);
  land.Ground({kSnow, Color::Hex(0xD9E5F3), Color::Hex(0x6F7D9B), kWhite}, Ice);
  // Covers the ice with its rim, which is about 7 by 11 around {26, -24}. Keep it in step with
  // Ice.
  land.Reserve({19, -36}, {34, -12});
  const Prop chalet{"chalet", 6, Chalet}, snowman{"snowman", 2, Snowman}, fir{"fir", 2.3f, Fir};
  land.Put(chalet, {-16.5f, 16});
  land.Put(snowman, {-10.5f, -2}, {.yaw = 50});
  land.Put(snowman, {24, -6}, {.yaw = 70, .scale = 0.85f});
  land.Put({"igloo", 3.5f, Igloo}, {21.5f, -44}, {.yaw = 25});
  land.Reserve({-20, -4}, {-8, 10});
  land.Row(kLamp, {-7.6f, -12}, {-7.6f, 76}, 5);
  // Five fences over 24 units stand 6 apart, exactly the length of a rail, and so join into one.
  // Another count or distance would leave gaps or overlaps.
  land.Row(kFence, {-9, 24}, {-9, 48}, 5, {.tint = kWood});
  land.Scatter(fir, 60, {kFir, kFir.Lighter(0.14f)});
  // Without tints the bushes are white, like the snow.
  land.Scatter(kBush, 16);
  land.Scatter(kRock, 12, {Color::Hex(0xAAB8CE)});
}

}  // namespace kesto::tow::art
