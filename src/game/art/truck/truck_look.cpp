/*
 * Assembles the truck without its slots: chassis, cab, axles, and the posts and girders around the
 * upper deck. DressTruck takes the length from the level's column count and places the parts along
 * z, with the rear near 0 and the cab beyond the last column. The wheels are separate from the
 * bodies, so the mudguards built into chassis and cab have to agree with the axle positions that
 * DressTruck lists.
 */
#include <fmt/format.h>

#include "engine/render/drawable.h"
#include "game/art/art.h"
#include "game/art/cars/coachwork.h"
#include "game/art/truck/livery.h"
#include "game/level/layout.h"

namespace kesto::tow::art {
namespace {

using namespace layout;

constexpr float kPostX = kFloorWidth / 2 + 0.33f;
constexpr float kPostTop = kUpperDeck + 1.1f;
constexpr float kCabWidth = 5.8f;
// From the decks' front edge to the middle of the cab.
constexpr float kCabOffset = 4.7f;

Axle TruckAxle(float z) { return {.z = z, .radius = 1.05f, .width = 0.9f, .reach = 3.65f}; }

// `from` and `to` are the z of the first and the last axle beneath; a single axle passes the same
// value twice. The outline goes over the top at 2.45 and returns along the underside at 2.2.
void AddMudguard(MeshBuilder& mesh, float from, float to) {
  mesh.At({3.25f, 0, 0}, [&] {
    mesh.Extrude({{from - 1.5f, 1.1f},
                  {from - 0.85f, 2.45f},
                  {to + 0.85f, 2.45f},
                  {to + 1.5f, 1.1f},
                  {to + 1.22f, 1.1f},
                  {to + 0.7f, 2.2f},
                  {from - 0.7f, 2.2f},
                  {from - 1.22f, 1.1f}},
                 1, 0.07f);
  });
}

// Modelled around its own middle, with the front towards +z; DressTruck moves it into place.
void BuildCab(MeshBuilder& mesh) {
  mesh.Colored(kTrim).Box({0, 1.2f, -1}, {4.6f, 0.9f, 7.6f});
  mesh.Colored(kTruckPaint)
      .Extrude(Rounded({{-2.6f, 1}, {3.6f, 1}, {3.6f, 4.1f}, {-2.6f, 4.1f}}, 0.45f), kCabWidth, 0.3f);
  AddCabin(mesh, {.sill = 4.1f,
                  .roof = 6.3f,
                  .rear = -2.4f,
                  .roofRear = -2.4f,
                  .roofFront = 2.6f,
                  .front = 3.4f,
                  .pillars = {-0.4f},
                  .width = 5.6f});
  mesh.Colored(kIvory).Extrude(Rounded({{-2.3f, 6.1f}, {2.3f, 6.1f}, {0.4f, 7.2f}, {-2.3f, 7.4f}}, 0.5f),
                               4.3f, 0.25f);
  // A band round the body, 0.04 proud of it on each side.
  mesh.Box({0, 3.45f, 0.5f}, {kCabWidth + 0.08f, 0.5f, 6.28f}, 0.22f);
  mesh.Colored(kChrome)
      .Box({0, 1.2f, 3.6f}, {6.1f, 0.9f, 0.9f}, 0.25f)
      .Box({0, 2.45f, 3.6f}, {2.8f, 1.3f, 0.3f}, 0.1f);
  mesh.Mirrored([&] {
    AddMudguard(mesh.Colored(kIvory), 1.3f, 1.3f);
    mesh.Colored(kChrome)
        .Cylinder({2.5f, 1.6f, -3.1f}, 0.42f, 3.6f, 8)
        .Cylinder({2.5f, 5.2f, -3.1f}, 0.25f, 2.9f, 8);
    // Turned by 90 degrees about x, the cylinder lies along the truck, from z = -2.7 to -0.5.
    mesh.At({3, 1.25f, -2.7f}, {90, 0, 0}, [&] { mesh.Cylinder(Vec3(0), 0.62f, 2.2f, 10); });
    mesh.Colored(kTrim)
        .Box({3.35f, 4.9f, 2.6f}, {0.55f, 1.1f, 0.25f}, 0.1f)
        .Beam({2.6f, 4.5f, 2.6f}, {3.3f, 4.5f, 2.6f}, 0.14f);
    mesh.Glowing(kHeadlight).Box({2.1f, 2.3f, 3.55f}, {0.9f, 0.7f, 0.3f}, 0.12f);
    mesh.Glowing(Color::Hex(0xFFA726)).Box({1.7f, 6.6f, 2}, {0.7f, 0.55f, 0.6f}, 0.2f);
  });
}

void BuildChassis(MeshBuilder& mesh, int columns) {
  const float length = ColumnFront(columns);
  mesh.Colored(kTrim).Box({0, 0.85f, length / 2}, {kFloorWidth, 0.5f, length});
  mesh.Colored(kTruckPaint).Box({0, 2.1f, length + 0.3f}, {2 * kPostX, 2, 0.4f}, 0.12f);
  mesh.Mirrored([&] {
    mesh.Colored(kTruckPaint).Box({kPostX, 1.25f, length / 2}, {0.55f, 0.95f, length + 0.6f}, 0.14f);
    // One mudguard spans the pair of rear axles at kSlotPitch - 1.2 and + 1.2, and the next covers
    // the single one at length - 1. These are the positions that DressTruck gives its axles.
    AddMudguard(mesh.Colored(kIvory), kSlotPitch - 1.2f, kSlotPitch + 1.2f);
    AddMudguard(mesh, length - 1, length - 1);
    mesh.Glowing(kTailLight).Box({kPostX, 1.3f, -0.35f}, {0.5f, 0.6f, 0.2f});
    mesh.Glowing(kSignalYellow);
    // Four lights to a slot. The panels lie at kPostX + 0.31, just outside the beam, whose face is
    // at kPostX + 0.275.
    for (float z = 1.5f; z < length; z += kSlotPitch / 4)
      AddSidePanel(mesh, RectangleOutline({z, 1.25f}, {0.7f, 0.24f}), kPostX + 0.31f);
  });
}

// The posts are Painted, so one shared mesh takes either the frame's or the elevator's colour from
// its material.
void BuildPosts(MeshBuilder& mesh) {
  mesh.Mirrored([&] {
    mesh.Painted().Box({kPostX, (kLowerDeck + kPostTop) / 2, 0}, {0.4f, kPostTop - kLowerDeck, 0.42f}, 0.12f);
    mesh.Colored(kIvory).Box({kPostX, kPostTop, 0}, {0.6f, 0.32f, 0.66f}, 0.12f);
  });
}

// The camera's side gets no girder or braces, which would hide the cars.
void BuildFixedBay(MeshBuilder& mesh) {
  const float end = kSlotPitch / 2;
  mesh.Colored(kFramePaint).Box({-kPostX, kUpperDeck - 0.15f, 0}, {0.42f, 0.6f, kSlotPitch}, 0.12f);
  // Two braces rise from the lower corners and meet under the middle of the girder.
  for (const float z : {-end, end})
    mesh.Beam({-kPostX, kLowerDeck, z}, {-kPostX, kUpperDeck - 0.3f, 0}, 0.3f);
  mesh.Colored(kIvory).Beam({-kPostX, kPostTop - 0.2f, -end}, {-kPostX, kPostTop - 0.2f, end}, 0.2f);
}

// What holds up the upper slots. A ramp hangs from its front posts alone.
void AddFrame(SceneObject& truck, const LevelData& level) {
  const auto lifts = [&](int column) {
    return level.KindAt(Deck::Upper, column) == SlotKind::Elevator ||
           level.KindAt(Deck::Lower, column) == SlotKind::Elevator;
  };
  // Columns count from 1 and posts stand at a column's front, so index 0 is the rear end of the
  // first column. The loop thus also asks KindAt about column 0 and about Columns() + 1, neither
  // of which is a column of the truck.
  for (int column = 0; column <= level.Columns(); ++column) {
    const SlotKind upper = level.KindAt(Deck::Upper, column);
    // An elevator needs posts at both of its ends: one in column 2 colours those at the fronts of
    // columns 1 and 2.
    const bool guidesElevator = lifts(column) || lifts(column + 1);
    // A fixed upper slot asks for posts at its front and, through the test of the next column, at
    // its rear. Neighbours share the posts between them, because each index adds at most one pair.
    if (guidesElevator || upper != SlotKind::None ||
        level.KindAt(Deck::Upper, column + 1) == SlotKind::Fixed) {
      AddMesh(truck, "Posts", SharedMesh("truck/posts", BuildPosts),
              {.color = guidesElevator ? kElevatorPaint : kFramePaint}, {0, 0, ColumnFront(column)});
    }
    if (upper == SlotKind::Fixed)
      AddMesh(truck, "Bay", SharedMesh("truck/bay", BuildFixedBay), {}, {0, 0, ColumnCenter(column)});
  }
}

}  // namespace

void DressTruck(SceneObject& truck, const LevelData& level) {
  const int columns = level.Columns();
  const float length = ColumnFront(columns);
  // The mesh depends on the number of columns, so its name includes it; under one name, trucks of
  // different lengths would share a chassis.
  AddMesh(truck, "Chassis",
          SharedMesh(fmt::format("truck/chassis {}", columns),
                     [columns](MeshBuilder& mesh) { BuildChassis(mesh, columns); }));
  AddMesh(truck, "Cab", SharedMesh("truck/cab", BuildCab), {}, {0, 0, length + kCabOffset});
  AddFrame(truck, level);
  // The last axle is 1.3 in front of the cab's middle, under the mudguard that BuildCab puts
  // there.
  for (const float z : {kSlotPitch - 1.2f, kSlotPitch + 1.2f, length - 1, length + kCabOffset + 1.3f})
    AddAxle(truck, TruckAxle(z));
}

}  // namespace kesto::tow::art
