/*
 * Builds the beach scenery, with the sea on one side of the road. The ground is laid first and
 * takes the shoreline as extra patches in its own mesh. Drawing water blocks nothing, so the sea's
 * area is then reserved separately. Props with chosen places follow, and the scattering at the end
 * fills only what is still free.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kSand = Color::Hex(0xF6E3AE), kSea = Color::Hex(0x3FB4E6);

void Palm(MeshBuilder& mesh) {
  const Vec3 crown{1.3f, 7, 0};
  mesh.Colored(kWood.Lighter(0.15f));
  // Offsets grow with the square of the ring, 0, 0.06, 0.24, 0.54 and 0.96, which bends the trunk.
  // The last ring starts at 5.5 and is 1.5 tall, so it ends at the crown's height of 7.
  for (int ring = 0; ring < 5; ++ring) {
    mesh.Lathe({0.06f * ring * ring, 1.4f * ring - 0.1f, 0}, {{0.34f, 0}, {0.52f, 1.5f}, {0, 1.5f}}, 6);
  }
  mesh.Colored(kWood.Darker(0.3f)).Sphere(crown + Vec3(0.2f, -0.5f, -0.5f), Vec3(0.42f), 6);
  for (int frond = 0; frond < 7; ++frond) {
    mesh.Colored(Color::Hex(frond % 2 ? 0x45AE62 : 0x63C46A)).At(crown, {0, frond * 360.f / 7, 0}, [&] {
      mesh.Mirrored([&] {
        const Vec3 bend{0, 0.9f, 2}, edge{0.85f, 0.45f, 2}, tip{0, -0.8f, 4.2f};
        // Each half frond is a thin sheet, so it gets a face for either side and can be seen from
        // below as well.
        for (const Vec3 side : {kUp, kDown})
          mesh.Face({Vec3(0), bend, edge}, side).Face({bend, tip, edge}, side);
      });
    });
  }
}

void Lighthouse(MeshBuilder& mesh) {
  mesh.Colored(Color::Hex(0xA9B0BC)).Lathe(Vec3(0), {{5, -0.2f}, {4, 1.2f}, {0, 1.3f}}, 7);
  for (int band = 0; band < 5; ++band) {
    // Each band narrows by 0.16 over its height, exactly the step to the next band's radius, so
    // the tower's side has no ledges. Five bands of 1.8 from 1.2 end at 10.2, where the gallery
    // starts; another band would mean raising everything above.
    const float radius = 2.3f - 0.16f * band;
    mesh.Colored(band % 2 ? kBrickRed : kWhite)
        .Lathe({0, 1.2f + 1.8f * band, 0}, {{radius, 0}, {radius - 0.16f, 1.8f}});
  }
  mesh.Colored(kTrim).Cylinder({0, 10.2f, 0}, 2.1f, 0.4f);
  mesh.Glowing(kHeadlight).Cylinder({0, 10.6f, 0}, 1.1f, 1.7f, 8);
  mesh.Colored(kBrickRed).Cone({0, 12.3f, 0}, 1.6f, 1.4f);
}

void Towel(MeshBuilder& mesh) {
  // Drawn before any colour is chosen, so the cloth keeps the builder's starting colour; the
  // stripes lie 0.04 higher to stay visible.
  mesh.Patch(RectangleOutline({0, 0}, {2, 3.8f}), 0.06f);
  for (const float z : {-1.3f, 1.3f}) mesh.Colored(kWhite).Patch(RectangleOutline({0, z}, {2, 0.35f}), 0.1f);
}

void Sandcastle(MeshBuilder& mesh) {
  mesh.Colored(kSand.Darker(0.1f))
      .Box({0, 0.4f, 0}, {2.4f, 1.1f, 2.4f})
      .Cylinder(Vec3(0), 0.7f, 2, 8)
      .Cone({0, 2, 0}, 0.85f, 0.9f, 8);
  mesh.Mirrored([&] {
    for (const float z : {-1.2f, 1.2f}) mesh.Cylinder({1.2f, -0.1f, z}, 0.5f, 1.5f, 8);
  });
  mesh.Colored(kBrickRed).Extrude({{0, 2.8f}, {0, 3.6f}, {0.9f, 3.3f}}, 0.08f);
}

// Everything beyond a wavy line at about `x`.
Outline Offshore(float x, float phase) {
  // The two far corners come first and the wavy edge then runs from z = -100 back to 220, which
  // closes the outline without crossing itself. The edge also slants: for x = -12 it lies near -6
  // at z = -100 and near -18 at z = 100, give or take 1.2.
  Outline water{{-260, 220}, {-260, -100}};
  for (float z = -100; z <= 220; z += 2.5f)
    water.emplace_back(x + 1.2f * std::sin(z * 0.22f + phase) - 0.06f * z, z);
  return water;
}

void Shore(MeshBuilder& mesh) {
  // Every band reaches out to the same far edge and lies a little higher than the one before, so
  // it covers all but a strip of it. Keep the heights rising in this order, with the ripples on
  // top.
  mesh.Colored(kSand.Darker(0.08f)).Patch(Offshore(-12, 0.4f), 0.06f);
  mesh.Colored(kWhite).Patch(Offshore(-13.4f, 0), 0.1f);
  mesh.Colored(Color::Hex(0x8BE2EA)).Patch(Offshore(-14.2f, 0.25f), 0.14f);
  mesh.Colored(Color::Hex(0x5ECBE9)).Patch(Offshore(-18, 0.9f), 0.18f);
  mesh.Colored(kSea).Patch(Offshore(-24, 1.6f), 0.22f);
  AddRipples(mesh.Colored(kSea.Lighter(0.7f)), {-65, -10}, {-22, 100}, 70, 0.26f);
}

}  // namespace

void BuildBeach(SceneObject& root) {
  Landscape land(root);
  land.Ground({kSand, kSand.Darker(0.03f), Color::Hex(0x7C869C), kWhite}, Shore);
  land.Reserve({-300, -100}, {-11, 200});
  const Prop palm{"palm", 2.8f, Palm}, towel{"towel", 1.8f, Towel};
  const Color coral = Color::Hex(0xF4796B), blue = Color::Hex(0x5B8DEF);
  land.Put({"lighthouse", 5, Lighthouse}, {-12, 6}, {.scale = 0.75f});
  land.Row(palm, {-9, -4}, {-10, 76}, 5, {.yaw = 150});
  const std::pair<Vec2, Color> bathers[] = {
      {{23, -24}, coral}, {{25, -6}, blue}, {{23, -47}, kGold}, {{34, -33}, blue}};
  for (const auto& [at, color] : bathers) {
    // Parasol and towel may overlap, because placing by hand does not check for free ground.
    land.Put(kParasol, at, {.tint = color});
    land.Put(towel, at + Vec2(2, -2.5f), {.yaw = at.y * 3, .tint = color});
  }
  land.Put({"sandcastle", 2, Sandcastle}, {22, -37});
  land.Put({"beach hut", 4,
            [](MeshBuilder& mesh) {
              AddHouse(mesh, {5, 3.4f, 4.6f}, Color::Hex(0x8CCFE0), kIvory);
            }},
           {33, -17});
  // Scattering draws from one random sequence, so changing a count or the order here also moves
  // the things scattered later.
  land.Scatter(palm, 12);
  land.Scatter(kRock, 8, {Color::Hex(0xC4C2C2)});
  land.Scatter({"starfish", 0.8f,
                [](MeshBuilder& mesh) {
                  mesh.Prism(StarOutline({0, 0}, 0.75f), -0.1f, 0.12f);
                }},
               18, {coral, kWhite});
}

}  // namespace kesto::tow::art
