/*
 * Builds a town around the road: paved ground, two rows of blocks on the far side, and paths with
 * a fountain on the near side. BuildTown hands Streets to Landscape as the ground's features, then
 * reserves the paved areas, places what has a fixed spot, and scatters greenery last, since
 * Scatter must know by then what to keep out of. The blocks share one builder and differ in
 * storeys and tint.
 */
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/props.h"

namespace kesto::tow::art {
namespace {

constexpr Color kPaving = Color::Hex(0xDDD9D2), kLawn = Color::Hex(0xA3D683), kLeaf = Color::Hex(0x5DB272);

// `storeys` counts those above the ground floor. One storey gives a height of 7 and windows
// centred at 2.3 and 5.3; four give 16 and five rows, up to 14.3.
void AddBlock(MeshBuilder& mesh, int storeys) {
  const float height = 4 + 3 * storeys;
  mesh.Painted().Box({0, height / 2 - 0.2f, 0}, {9, height, 10}, 0.2f);
  mesh.Colored(kIvory).Box({0, height, 0}, {9.6f, 0.7f, 10.6f}, 0.2f).Box({0, 3.7f, 0}, {9.3f, 0.3f, 10.3f});
  // The cornice's top is at height + 0.35, so the roof's surface lies just above it.
  mesh.Painted(kWhite.Darker(0.25f)).Patch(RectangleOutline({0, 0}, {8.2f, 9.2f}), height + 0.39f);
  mesh.Colored(kChrome)
      .Box({-1.5f, height + 0.9f, 2}, {2.4f, 1.2f, 2}, 0.15f)
      .Cylinder({2, height, -2}, 0.6f, 1.3f, 8);
  for (int storey = -1; storey < storeys; ++storey) {
    for (const float along : {-2.8f, 0.f, 2.8f}) {
      const Vec2 center{along, 5.3f + 3 * storey};
      // The frame stands 0.03 off the wall and the smaller glass 0.06, which keeps wall, frame and
      // glass in separate planes.
      for (const auto& [color, size, proud] :
           {std::tuple(kIvory, 2.f, 0.03f), std::tuple(kGlassSheen, 1.55f, 0.06f)}) {
        // One outline serves all four walls: the side panel reads its first coordinate as z, the
        // end panel as x.
        const Outline pane = RectangleOutline(center, Vec2(size));
        mesh.Colored(color).Mirrored([&, proud = proud] { AddSidePanel(mesh, pane, 4.5f + proud); });
        for (const float end : {-1.f, 1.f}) AddEndPanel(mesh, pane, (5 + proud) * end, end);
      }
    }
  }
  // An awning over the front that faces +x: seven stripes, each 1.2 wide, centred from z = -3.6 to
  // 3.6. The turn of -22 degrees lowers the outer edge.
  for (int stripe = 0; stripe < 7; ++stripe) {
    stripe % 2 ? mesh.Colored(kWhite) : mesh.Painted(kWhite.Darker(0.2f));
    mesh.At({5.3f, 3.2f, stripe * 1.2f - 3.6f}, {0, 0, -22}, [&] { mesh.Box(Vec3(0), {2, 0.2f, 1.2f}); });
  }
}

void Fountain(MeshBuilder& mesh) {
  mesh.Colored(kIvory).Lathe(Vec3(0), {{4, 0}, {4, 0.9f}, {3.4f, 0.9f}, {3.4f, 0.5f}}, 16);
  mesh.Lathe(Vec3(0), {{0.6f, 0}, {0.45f, 1.7f}, {1.7f, 2.4f}, {0, 2.4f}}, 10);
  // Each water surface sits a little above the stone under it: 0.6 over the basin's 0.5, and 2.44
  // over the bowl's 2.4. The lower one is wider than the basin's inner 3.4, so its edge hides in
  // the wall.
  mesh.Colored(Color::Hex(0x6CCBF2))
      .Patch(EllipseOutline({0, 0}, Vec2(3.5f)), 0.6f)
      .Patch(EllipseOutline({0, 0}, Vec2(1.4f), 10), 2.44f);
  mesh.Glowing(Color::Hex(0xC9F0FF))
      .Lathe({0, 2.4f, 0}, {{0.15f, 0}, {0.25f, 1}, {0.6f, 1.3f}, {0, 1.7f}}, 8);
}

void Bench(MeshBuilder& mesh) {
  mesh.Colored(kWood).Box({0, 0.75f, 0}, {1, 0.2f, 3}).Box({-0.5f, 1.3f, 0}, {0.2f, 0.7f, 3});
  for (const float z : {-1.1f, 1.1f}) mesh.Colored(kTrim).Box({0, 0.35f, z}, {0.9f, 0.7f, 0.2f});
}

void Streets(MeshBuilder& mesh) {
  // Reaches x = -5.6, under the kerb, which covers -6 to -5.2, so no lawn shows between them.
  mesh.Colored(kPaving).Patch(RectangleOutline({-105.6f, 0}, {200, 520}), 0.06f);
  mesh.Patch(RectangleOutline({18.6f, 119}, {4.4f, 282}), 0.06f)
      .Patch(RectangleOutline({27, 0}, {3.6f, 520}), 0.06f);
  mesh.Patch(RectangleOutline({137, -22}, {240, 3.6f}), 0.06f)
      .Patch(EllipseOutline({27, -22}, Vec2(7.5f), 20), 0.06f);
  mesh.Colored(kPaving.Darker(0.07f));
  // The joints lie 0.04 above the paving and end at x = -6.05, just short of the kerb.
  for (float z = -48; z < 110; z += 4) mesh.Patch(RectangleOutline({-35.8f, z}, {59.5f, 0.16f}), 0.1f);
  for (float x = -10; x > -64; x -= 4) mesh.Patch(RectangleOutline({x, 80}, {0.16f, 260}), 0.1f);
}

}  // namespace

void BuildTown(SceneObject& root) {
  Landscape land(root);
  land.Ground({kLawn, kLawn.Darker(0.04f), Color::Hex(0x687289), kIvory}, Streets);
  // The whole far side is paved, so nothing may be scattered there. The next two areas do the same
  // for the paths on the near side.
  land.Reserve({-200, -200}, {-6, 200});
  land.Reserve({16, -80}, {30, 200});
  land.Reserve({16, -30}, {80, -15});
  const Prop blocks[] = {{"shop", 6, [](MeshBuilder& mesh) { AddBlock(mesh, 1); }},
                         {"flats", 6, [](MeshBuilder& mesh) { AddBlock(mesh, 2); }},
                         {"tower", 6, [](MeshBuilder& mesh) { AddBlock(mesh, 4); }}};
  const uint32_t fronts[] = {0xF3B8A0, 0xA9C8EC, 0xF5DC9A, 0xC7B6E6, 0xA8DCCB};
  // The front row alternates shops and flats, the back row towers and flats, so a tower never
  // stands in front. Blocks are 10 deep and placed 12 and 13 apart, which leaves gaps of 2 and 3.
  for (int i = 0; i < 8; ++i) {
    land.Put(blocks[i % 2], {-19, 12.f * i - 3}, {.tint = Color::Hex(fronts[i % 5])});
    land.Put(blocks[2 - i % 2], {-35, 13.f * i + 14}, {.tint = Color::Hex(fronts[(i + 3) % 5])});
  }
  // Lamps and trees are both 24 apart, and the trees start 12 further on, so each tree stands
  // midway between two lamps. Change the two rows together.
  land.Row(kLamp, {-7.6f, -14}, {-7.6f, 82}, 5);
  land.Row(kTree, {-9.5f, -2}, {-9.5f, 70}, 4, {.scale = 0.7f, .tint = kLeaf});
  land.Put({"fountain", 4, Fountain}, {27, -22});
  land.Row({"bench", 1.5f, Bench}, {24, -9}, {24, 3}, 2);
  land.Row(kBush, {22.5f, -33}, {22.5f, -48}, 5, {.tint = kLeaf});
  land.Put(kParasol, {23, -55}, {.tint = kBrickRed});
  land.Scatter(kTree, 16, {kLeaf, Color::Hex(0xF4B6CD)});
  land.Scatter(kBush, 12, {kLeaf});
}

}  // namespace kesto::tow::art
