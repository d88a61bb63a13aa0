/*
 * Builds the harbour scenery: a quay beside the road, with water beyond its edge. Joints, water
 * and the striped kerb are drawn into the ground mesh, and the whole water side is then reserved
 * so that nothing is scattered there. Ship, crane and containers are put down by hand, and crates
 * and barrels fill the gaps. The container model is shared by the ship's cargo, the stacks and the
 * single boxes.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kConcrete = Color::Hex(0xCFD3D8), kWater = Color::Hex(0x3C9CCB);
constexpr Color kCargo[] = {Color::Hex(0xD9695B), Color::Hex(0x5B86C9), Color::Hex(0xE8BC5A),
                            Color::Hex(0x5FAFA0)};

// Stands on `at`, with its middle there. Ribs and bars are flat panels 0.03 outside the box, which
// is 3 wide, 2.8 tall and 7 long, so its size and their offsets belong together.
void AddContainer(MeshBuilder& mesh, Vec3 at, Color color) {
  mesh.At(at, [&] {
    mesh.Colored(color).Box({0, 1.4f, 0}, {3, 2.8f, 7}, 0.1f);
    mesh.Colored(color.Darker(0.16f));
    // Gives seven ribs, from -2.7 to 2.7. The limit of 3 leaves room for rounding in the repeated
    // additions.
    for (float z = -2.7f; z < 3; z += 0.9f) {
      mesh.Mirrored([&] { AddSidePanel(mesh, RectangleOutline({z, 1.4f}, {0.3f, 2.2f}), 1.53f); });
      mesh.Patch(RectangleOutline({0, z}, {2.4f, 0.3f}), 2.83f);
    }
    mesh.Colored(kChrome);
    for (const float x : {-0.4f, 0.4f})
      AddEndPanel(mesh, RectangleOutline({x, 1.4f}, {0.14f, 2.3f}), -3.53f, -1);
  });
}

void ContainerStack(MeshBuilder& mesh) {
  AddContainer(mesh, {-1.6f, 0, 0}, kCargo[1]);
  AddContainer(mesh, {1.6f, 0, -0.6f}, kCargo[0]);
  AddContainer(mesh, {1.2f, 2.8f, 0}, kCargo[2]);
}

void Freighter(MeshBuilder& mesh) {
  // The same outline serves for all three layers, so the hull's sides stay flush from the
  // waterline to the deck at 3.9.
  const Outline hull = Rounded({{-5, -17}, {5, -17}, {5.4f, 11}, {0, 21}, {-5.4f, 11}}, 3, 3);
  mesh.Colored(kBrickRed).Prism(hull, 0, 1);
  mesh.Colored(Color::Hex(0x35456B)).Prism(hull, 1, 3.4f);
  mesh.Colored(kIvory)
      .Prism(hull, 3.4f, 3.9f, 0.15f)
      .Box({0, 6.2f, -12}, {7.4f, 5, 5}, 0.3f)
      .Box({0, 9.4f, -11.6f}, {8.6f, 2, 3.8f}, 0.3f);
  // One box is wider than the bridge and the other longer, each by 0.1 in all, so glass shows on
  // all four sides while the corners stay ivory.
  mesh.Colored(kGlass).Box({0, 9.5f, -11.6f}, {8.7f, 0.8f, 3}).Box({0, 9.5f, -11.6f}, {7.6f, 0.8f, 3.9f});
  for (const float x : {-2.2f, 0.f, 2.2f})
    AddEndPanel(mesh, EllipseOutline({x, 6.5f}, Vec2(0.5f), 8), -14.54f, -1);
  mesh.Colored(kBrickRed).Cylinder({0, 10.4f, -12}, 1.1f, 2, 10);
  mesh.Colored(kRubber).Cylinder({0, 12.4f, -12}, 1.1f, 0.5f, 10);
  // Three abreast: 0 to 2 stand at the rear, 3 to 5 in front of them, and 6 to 8 on top of the
  // rear ones, at 3.9 + 2.8 = 6.7. Stepping the colours by 3 gives 0, 3, 2, 1 and so on, so
  // neighbours and stacked boxes differ.
  for (int i = 0; i < 9; ++i)
    AddContainer(mesh, {i % 3 * 3.1f - 3.1f, i < 6 ? 3.9f : 6.7f, i / 3 == 1 ? 3.4f : -4.2f},
                 kCargo[i * 3 % 4]);
}

void Crane(MeshBuilder& mesh) {
  mesh.Colored(kGold);
  // The outline's corners serve as the four feet. The legs lean in to 0.4 of that distance at the
  // top.
  for (const Vec2 foot : RectangleOutline({0, 0}, {4, 4}))
    mesh.Beam({foot.x, 0, foot.y}, {foot.x * 0.4f, 12, foot.y * 0.4f}, 0.5f);
  mesh.Box({0, 4.5f, 0}, {3.5f, 0.4f, 3.5f})
      .Box({0, 8.5f, 0}, {2.7f, 0.4f, 2.7f})
      .Box({0, 13, 0}, {3.6f, 2.4f, 2.8f}, 0.3f);
  // The jib points to -x. At the scale of 0.6 used below, its hook hangs 6.96 out from the crane,
  // which puts it over the ship.
  mesh.Beam({0, 13.5f, 0}, {-12, 17, 0}, 0.7f);
  mesh.Colored(kGlass).Box({-0.5f, 13.2f, 0}, {1.8f, 1, 2.9f});
  mesh.Colored(kTrim)
      .Beam({-11.6f, 17, 0}, {-11.6f, 12, 0}, 0.14f)
      .Box({-11.6f, 11.7f, 0}, Vec3(0.8f), 0.2f)
      .Box({2.3f, 12.8f, 0}, {1.4f, 1.6f, 2.2f});
}

void Crate(MeshBuilder& mesh) {
  mesh.Colored(kPaleWood).Box({0, 0.9f, 0}, Vec3(2));
  mesh.Colored(kWood).Box({0, 0.9f, 0}, {2.08f, 2.08f, 0.3f}).Box({0, 0.9f, 0}, {0.3f, 2.08f, 2.08f});
}

void Bollard(MeshBuilder& mesh) {
  mesh.Colored(kTrim).Lathe(Vec3(0), {{0.4f, 0}, {0.35f, 1.2f}, {0.6f, 1.3f}, {0, 1.6f}}, 8);
}

void Quay(MeshBuilder& mesh) {
  mesh.Colored(kConcrete.Darker(0.07f));
  for (float z = -90; z < 60; z += 8) mesh.Patch(RectangleOutline({30, z}, {86, 0.18f}), -0.03f);
  for (float x = -4; x < 70; x += 8) mesh.Patch(RectangleOutline({x, -15}, {0.18f, 150}), -0.03f);
  // The water ends at x = -14, under the kerb blocks, which hide the edge.
  mesh.Colored(kWater).Patch(RectangleOutline({-137, 0}, {246, 520}), 0.06f);
  AddRipples(mesh.Colored(kWater.Lighter(0.5f)), {-65, -15}, {-16, 100}, 90, 0.1f);
  // Blocks are 3 long and 3 apart, so they form an unbroken kerb. For negative odd numbers the
  // remainder is -1, which still counts as true, so the stripes alternate across zero.
  for (int block = -12; block < 36; ++block)
    mesh.Colored(block % 2 ? kTrim : kSignalYellow).Box({-13.6f, 0.2f, 3.f * block}, {0.9f, 0.6f, 3});
}

}  // namespace

void BuildHarbour(SceneObject& root) {
  Landscape land(root);
  land.Ground({kConcrete, kConcrete.Darker(0.025f), Color::Hex(0x636D84), kIvory}, Quay);
  // Covers the water and the kerb. Ship, crane and bollards may still stand here, as only
  // scattering looks at reserved areas.
  land.Reserve({-300, -300}, {-12, 300});
  land.Put({"freighter", 6, Freighter}, {-16, 22}, {.scale = 0.55f});
  land.Put({"crane", 3, Crane}, {-9.8f, 8}, {.scale = 0.6f});
  land.Row({"bollard", 0.6f, Bollard}, {-12, -12}, {-12, 78}, 10);
  const Prop stack{"container stack", 4.2f, ContainerStack};
  const Prop container{"container", 3.6f, [](MeshBuilder& mesh) { AddContainer(mesh, Vec3(0), kCargo[3]); }};
  land.Row(stack, {29, -22}, {29, 10}, 3);
  land.Row(container, {23, -14}, {23, 3}, 2);
  land.Put(container, {23, -50}, {.yaw = 90});
  land.Put(stack, {31, -45}, {.yaw = 90});
  land.Row(kCone, {18.5f, -31}, {19.5f, -37}, 3);
  land.Scatter({"crate", 1.4f, Crate}, 18);
  land.Scatter(kBarrel, 20, {kCargo[0], kCargo[1]});
}

}  // namespace kesto::tow::art
