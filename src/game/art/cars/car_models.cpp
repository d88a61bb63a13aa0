/*
 * Models the vehicles' bodies from simple solids, with one function for each entry of the table at
 * the end. In all of them x runs across the car, y up from the road and z forward, and a side
 * outline lists its points as (z, y). Colour is state of the builder: Colored(), Painted() and
 * Glowing() set it for the parts that follow, so the order of calls matters. CarModels() hands the
 * table to the template registration, which calls a function with its own entry. Intact car and
 * wreck share that function, so a change here alters both.
 */
#include "game/art/cars/car_models.h"

#include "game/art/cars/coachwork.h"
#include "game/art/palette.h"

namespace kesto::tow::art {
namespace {

// Passed to Painted(), it shades the car's own colour instead of replacing it.
constexpr Color kDarkerPaint = kWhite.Darker(0.22f);
constexpr Color kLeather = Color::Hex(0xB3303F);

// Lights, arches and bumpers for a body with upright ends.
void AddFittings(MeshBuilder& mesh, const CarModel& model, float lampHeight, Color bumpers) {
  AddArches(mesh, model.rear);
  AddArches(mesh, model.front);
  // The body is taken to end at z 2.68 and -2.68. A hull that stops elsewhere has to place its own
  // nose and tail, as SportsCar and OffRoader do. A lampHeight of 1.18 puts the tail lamps at
  // 1.24.
  AddNose(mesh, 2.68f, lampHeight);
  AddTail(mesh, -2.68f, lampHeight + 0.06f);
  AddBumpers(mesh, bumpers);
}

void Hatchback(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh, {{-2.68f, 0.42f}, {2.68f, 0.42f}, {2.68f, 1.6f}, {1.2f, 1.8f}, {-2.68f, 1.8f}});
  // The sill is level with the hull's top, and AddCabin carries the walls on down into the hull.
  // The one pillar splits the side glass into two panes.
  AddCabin(mesh, {.sill = 1.8f,
                  .roof = 2.9f,
                  .rear = -2.35f,
                  .roofRear = -1.85f,
                  .roofFront = 0.5f,
                  .front = 1.35f,
                  .pillars = {-0.65f}});
  mesh.Painted(kDarkerPaint).Box({0, 2.88f, -1.85f}, {2.5f, 0.16f, 0.55f}, 0.07f);
  // The roof pane lies at 2.93, just above the roof. The range from 2 to 3.4 tints it (2.93 - 2) /
  // 1.4, about 0.66 of the way to the sheen; the cabin's own range would give it the full sheen.
  AddGlass(mesh, 2, 3.4f, [&] {
    mesh.Patch(Rounded(RectangleOutline({0, -0.35f}, {1.5f, 0.8f}), 0.2f), 2.93f);
  });
  AddMirrors(mesh, 0.95f, 1.95f);
  AddFittings(mesh, model, 1.18f, kChrome);
}

void AddSaloonHull(MeshBuilder& mesh) {
  AddHull(mesh, {{-2.68f, 0.42f}, {2.68f, 0.42f}, {2.68f, 1.62f}, {-2.68f, 1.66f}}, 0.3f);
}

// The sill lies between the heights of AddSaloonHull's top, 1.66 at the rear and 1.62 at the
// front, so the two have to change together.
const Cabin kSaloonCabin{.sill = 1.64f,
                         .roof = 2.65f,
                         .rear = -1.6f,
                         .roofRear = -1.05f,
                         .roofFront = 0.6f,
                         .front = 1.25f,
                         .pillars = {-0.2f},
                         .width = 3};

void Taxi(MeshBuilder& mesh, const CarModel& model) {
  AddSaloonHull(mesh);
  AddCabin(mesh, kSaloonCabin);
  // The underside is at 2.62, so the sign sinks 0.03 into the roof at 2.65 and leaves no gap.
  mesh.Glowing(kSignalYellow).Box({0, 2.85f, -0.2f}, {1.4f, 0.46f, 0.55f}, 0.13f);
  mesh.Mirrored([&] {
    // Five columns of two rows, counted column by column. Square 7 is column 3, row 1, centred at
    // z 0.28 and y 1.26; 3 + 1 is even, so it is white.
    for (int square = 0; square < 10; ++square) {
      const int column = square / 2, row = square % 2;
      const Vec2 center{column * 0.28f - 0.56f, 0.98f + row * 0.28f};
      AddSidePanel(mesh.Colored((column + row) % 2 ? kRubber : kWhite), RectangleOutline(center, Vec2(0.28f)),
                   1.68f);
    }
  });
  AddMirrors(mesh, 0.9f, 1.8f);
  AddFittings(mesh, model, 1.18f, kChrome);
}

void Pickup(MeshBuilder& mesh, const CarModel& model) {
  // The top drops from 1.95 to 1.4 at z -0.5. That step is the load bed, which the next boxes wall
  // in at the sides and the rear.
  AddHull(mesh,
          {{-2.68f, 0.5f}, {2.68f, 0.5f}, {2.68f, 1.85f}, {-0.5f, 1.95f}, {-0.5f, 1.4f}, {-2.68f, 1.4f}},
          0.3f);
  mesh.Mirrored([&] { mesh.Box({1.47f, 1.55f, -1.5f}, {0.36f, 0.9f, 2.36f}, 0.1f); });
  mesh.Box({0, 1.55f, -2.52f}, {3.1f, 0.9f, 0.32f}, 0.1f);
  AddCabin(mesh,
           {.sill = 1.92f, .roof = 3, .rear = -0.45f, .roofRear = -0.35f, .roofFront = 1, .front = 1.5f});
  mesh.Painted(kWhite.Darker(0.4f)).Patch(RectangleOutline({0, -1.45f}, {2.6f, 1.9f}), 1.44f);
  // The crate's underside is at 1.35, a little below the bed's floor, so it does not seem to
  // float.
  mesh.Colored(kPaleWood).At({-0.45f, 1.9f, -1.45f}, {0, 14, 0},
                             [&] { mesh.Box(Vec3(0), Vec3(1.1f), 0.1f); });
  mesh.Colored(kChrome).Cylinder({0.7f, 1.4f, -1.7f}, 0.4f, 0.85f, 8);
  mesh.Glowing(kSignalYellow);
  for (const float x : {-0.7f, 0.f, 0.7f}) mesh.Box({x, 3.06f, 0.6f}, {0.36f, 0.18f, 0.26f});
  AddMirrors(mesh, 1.15f, 2.1f);
  AddFittings(mesh, model, 1.35f, kChrome);
}

void Camper(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh, {{-2.68f, 0.42f}, {2.68f, 0.42f}, {2.68f, 1.95f}, {-2.68f, 1.95f}}, 0.3f);
  AddCabin(mesh, {.sill = 1.95f,
                  .roof = 3.05f,
                  .rear = -2.55f,
                  .roofRear = -2.4f,
                  .roofFront = 2.05f,
                  .front = 2.5f,
                  .pillars = {-1.1f, 0, 1.1f}});
  // Runs just under the seam between hull and cabin. At 5.4 long over a hull of 5.36 it stands out
  // 0.02 at each end, so their end faces do not coincide.
  mesh.Colored(kIvory).Box({0, 1.82f, 0}, {3.36f, 0.24f, 5.4f}, 0.11f);
  for (const float z : {-1.2f, 0.9f}) mesh.Colored(kTrim).Box({0, 3.1f, z}, {2.4f, 0.14f, 0.18f});
  // The bars reach up to 3.17, where the board begins. Its stripe lies 0.03 above its top.
  mesh.Colored(kIvory).Prism(EllipseOutline({-0.35f, -0.1f}, {0.55f, 2.1f}, 12), 3.17f, 3.3f);
  mesh.Colored(kBrickRed).Patch(RectangleOutline({-0.35f, -0.1f}, {0.2f, 3.8f}), 3.33f);
  AddFittings(mesh, model, 1.2f, kIvory);
}

void SportsCar(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh, {{-2.7f, 0.3f}, {2.8f, 0.3f}, {2.8f, 1.05f}, {1.5f, 1.55f}, {-2.7f, 1.62f}}, 0.35f);
  AddCabin(mesh, {.sill = 1.56f,
                  .roof = 2.3f,
                  .rear = -1.9f,
                  .roofRear = -0.9f,
                  .roofFront = 0.25f,
                  .front = 1.25f,
                  .width = 2.8f});
  mesh.Painted().Box({0, 2.25f, -2.45f}, {3.4f, 0.16f, 0.7f}, 0.07f);
  mesh.Mirrored([&] {
    // The struts span 1.575 to 2.225: they start inside the rear deck and end inside the wing,
    // whose underside is at 2.17.
    mesh.Colored(kTrim).Box({1, 1.9f, -2.35f}, {0.16f, 0.65f, 0.3f});
    mesh.Box({1.7f, 2.25f, -2.45f}, {0.1f, 0.42f, 0.8f});
    AddSidePanel(mesh, {{-0.7f, 0.7f}, {0.5f, 1.1f}, {-0.7f, 1.25f}}, 1.68f);
    mesh.Colored(kWhite).Patch(RectangleOutline({0.26f, -0.32f}, {0.32f, 0.95f}), 2.33f);
    // Follows the bonnet, which falls from 1.55 at z 1.5 to 1.05 at z 2.8. At z 1.7 the hull is at
    // about 1.47 and the stripe at 1.53, so a new hull outline needs new heights here. In x it
    // continues the stripe on the roof, 0.1 to 0.42.
    mesh.Face({{0.1f, 1.53f, 1.7f}, {0.42f, 1.53f, 1.7f}, {0.42f, 1.18f, 2.6f}, {0.1f, 1.18f, 2.6f}}, kUp);
    mesh.Colored(kChrome).Box({0.6f, 0.55f, -2.7f}, {0.4f, 0.24f, 0.3f});
  });
  // Not AddFittings: this hull ends at 2.8 and -2.7, has an arch at the rear axle alone and goes
  // without the bumpers.
  AddArches(mesh, model.rear);
  AddNose(mesh, 2.8f, 0.82f);
  AddTail(mesh, -2.7f, 1.15f);
}

void OffRoader(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh, {{-2.3f, 0.8f}, {2.55f, 0.8f}, {2.55f, 2.05f}, {-2.3f, 2.1f}}, 0.22f, 2.9f);
  AddCabin(mesh, {.sill = 2.08f,
                  .roof = 3.1f,
                  .rear = -2.2f,
                  .roofRear = -2.12f,
                  .roofFront = 0.7f,
                  .front = 0.95f,
                  .pillars = {-0.7f},
                  .width = 2.8f});
  mesh.Colored(kTrim).Mirrored([&] {
    for (const Axle& axle : {model.rear, model.front}) {
      // The outline is relative to the axle, so a fender moves with its wheel. Its heights are
      // not: a radius of 0.9 puts the tyre's top at 1.8, under the inner edge at 1.88, and a
      // larger wheel would soon touch it.
      mesh.At({1.55f, 0, axle.z}, [&] {
        mesh.Extrude({{-1.15f, 1.2f},
                      {-0.7f, 2.05f},
                      {0.7f, 2.05f},
                      {1.15f, 1.2f},
                      {0.98f, 1.2f},
                      {0.6f, 1.88f},
                      {-0.6f, 1.88f},
                      {-0.98f, 1.2f}},
                     0.5f);
      });
    }
    mesh.Beam({0.95f, 3.22f, -1.8f}, {0.95f, 3.22f, 0.3f}, 0.16f);
  });
  mesh.Box({0, 0.95f, 2.62f}, {2.6f, 0.4f, 0.4f}, 0.1f);
  mesh.Colored(kPaleWood).Box({0, 3.28f, -1.1f}, {1.3f, 0.4f, 0.9f}, 0.12f);
  mesh.Glowing(kHeadlight);
  for (const float x : {-0.75f, -0.25f, 0.25f, 0.75f}) mesh.Box({x, 3.24f, 0.45f}, {0.36f, 0.3f, 0.22f});
  // A quarter turn about y points the spare wheel's axle backwards, so that it lies flat against
  // the tail.
  mesh.At({0, 1.6f, -2.55f}, {0, 90, 0}, [&] { AddWheel(mesh, 0.68f, 0.5f); });
  AddNose(mesh, 2.55f, 1.6f);
  AddTail(mesh, -2.3f, 1.5f);
}

void Vintage(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh, {{-2.75f, 0.45f}, {2.75f, 0.45f}, {2.6f, 1.85f}, {-2.3f, 1.9f}}, 1.1f, 2.5f);
  mesh.Sphere({0, 1.7f, -0.3f}, {1.3f, 1.25f, 1.85f}, 12);
  mesh.Mirrored([&] {
    for (const Axle& axle : {model.rear, model.front})
      mesh.Painted().Sphere({1.2f, 0.98f, axle.z}, {0.62f, 0.8f, 1.12f}, 8);
    mesh.Colored(kTrim).Box({1.4f, 0.55f, 0}, {0.6f, 0.14f, 1.6f});
    mesh.Glowing(kHeadlight).Sphere({1.15f, 1.42f, 2.42f}, Vec3(0.32f), 6);
    mesh.Glowing(kTailLight).Sphere({1.2f, 1.3f, -2.5f}, Vec3(0.24f), 6);
  });
  // The windows are a band of the dome, and the pillars hoops over it.
  AddGlass(mesh, 1.9f, 2.8f, [&] {
    // The profile is close to a unit circle, and the scale, slightly larger than the dome's radii,
    // stretches it to fit. The band runs from 1.7 + 0.22 * 1.25, about 1.98, up to about 2.59.
    mesh.At({0, 1.7f, -0.3f}, Vec3(0), {1.34f, 1.25f, 1.9f}, [&] {
      mesh.Lathe(Vec3(0), {{0.945f, 0.22f}, {0.87f, 0.5f}, {0.67f, 0.71f}}, 12);
    });
  });
  mesh.Painted().Mirrored([&] {
    for (const Vec2 around : {Vec2(0.7f, -0.7f), Vec2(1, 0), Vec2(0.7f, 0.7f)}) {
      // A point on the dome's plan in the direction `around`, whose y stands for z. With (1, 0),
      // out 0.94 and y 1.9 it is about (1.24, 1.9, -0.3).
      const auto on = [&](float out, float y) {
        return Vec3(1.32f * around.x * out, y, 1.88f * around.y * out - 0.3f);
      };
      // The upper beam starts at 2.3, below the lower one's end at 2.33, so the bend stays closed.
      mesh.Beam(on(0.94f, 1.9f), on(0.84f, 2.33f), 0.2f).Beam(on(0.84f, 2.3f), on(0.6f, 2.6f), 0.2f);
    }
  });
  for (const float z : {-2.72f, 2.72f}) mesh.Colored(kChrome).Box({0, 0.72f, z}, {3, 0.26f, 0.26f}, 0.1f);
}

void Racer(MeshBuilder& mesh, const CarModel&) {
  AddHull(mesh, {{-2.4f, 0.35f}, {2.7f, 0.35f}, {2.7f, 0.85f}, {0.7f, 1.55f}, {-2.4f, 1.5f}}, 0.35f, 1.6f);
  // Starts at 1.2, well inside the first hull, whose top is at about 1.5 here.
  AddHull(mesh, {{-2.2f, 1.2f}, {-0.55f, 1.2f}, {-0.6f, 2.5f}, {-1.1f, 2.45f}}, 0.3f, 0.9f);
  mesh.Box({0, 0.85f, 0.1f}, {3.3f, 0.95f, 1.75f}, 0.3f);
  mesh.Box({0, 0.5f, 2.5f}, {3.5f, 0.2f, 0.7f}, 0.08f).Box({0, 2.35f, -2.3f}, {3.3f, 0.2f, 1}, 0.08f);
  mesh.Mirrored([&] {
    mesh.Colored(kIvory)
        .Box({1.68f, 2.3f, -2.3f}, {0.12f, 0.65f, 1.1f})
        .Box({1.75f, 0.6f, 2.52f}, {0.1f, 0.45f, 0.7f});
    // Both ends are buried, the lower one in the hull and the upper one in the rear wing.
    mesh.Colored(kTrim).Beam({0.5f, 1.4f, -2}, {0.5f, 2.3f, -2.3f}, 0.18f);
    mesh.Beam({0.6f, 0.66f, 1.55f}, {1.3f, 0.66f, 1.55f}, 0.2f);
    AddSidePanel(mesh.Colored(kWhite), EllipseOutline({0.1f, 0.85f}, {0.5f, 0.17f}, 8), 1.68f);
  });
  mesh.Colored(kWhite).Sphere({0, 1.85f, 0}, Vec3(0.55f), 8);
  mesh.Face({{-0.2f, 1.48f, 1}, {0.2f, 1.48f, 1}, {0.2f, 0.98f, 2.45f}, {-0.2f, 0.98f, 2.45f}}, kUp);
  mesh.Colored(kGlass).Box({0, 1.9f, 0.3f}, {0.8f, 0.3f, 0.5f}, 0.12f);
  mesh.Glowing(kTailLight).Box({0, 1, -2.4f}, {0.6f, 0.35f, 0.2f});
}

void IceCreamVan(MeshBuilder& mesh, const CarModel& model) {
  AddHull(mesh,
          {{-2.68f, 0.42f}, {2.68f, 0.42f}, {2.68f, 1.7f}, {0.5f, 1.85f}, {0.5f, 2.95f}, {-2.68f, 2.95f}},
          0.3f);
  // The cabin's back is upright and lies inside the tall box, which begins at 0.5, hence no rear
  // window. The side glass starts at 0.25 + 0.2 + 0.09 = 0.54, just clear of the box.
  AddCabin(mesh, {.sill = 1.78f,
                  .roof = 2.72f,
                  .rear = 0.25f,
                  .roofRear = 0.25f,
                  .roofFront = 1.35f,
                  .front = 1.95f,
                  .rearWindow = false});
  AddGlass(mesh, 1.7f, 2.8f, [&] {
    mesh.Mirrored([&] { AddSidePanel(mesh, RectangleOutline({-1.1f, 2.1f}, {2.1f, 0.75f}), 1.68f); });
    AddEndPanel(mesh, Rounded(RectangleOutline({0, 2.2f}, {2, 0.7f}), 0.15f, 1), -2.71f, -1);
  });
  mesh.Mirrored([&] {
    // Five stripes of 0.48 run from z -2.3 to 0.1. They share the hatch's centre at -1.1 and
    // overlap it by 0.15 at each end.
    for (int stripe = 0; stripe < 5; ++stripe) {
      mesh.Colored(stripe % 2 ? kBrickRed : kWhite)
          .At({1.75f, 2.62f, -2.06f + stripe * 0.48f}, {0, 0, -32}, [&] {
            mesh.Box(Vec3(0), {0.6f, 0.1f, 0.48f});
          });
    }
  });
  // Tips the cone forward until it almost lies on the roof. The scoop, 1.72 along its axis, ends
  // up near y 3.47 and z -0.53.
  mesh.At({0, 3.05f, -2.2f}, {76, 0, 0}, [&] {
    mesh.Colored(kPaleWood).Lathe(Vec3(0), {{0, 0}, {0.52f, 1.5f}}, 8);
    mesh.Colored(kIvory).Sphere({0, 1.72f, 0}, Vec3(0.62f), 8);
    mesh.Colored(kTailLight).Sphere({0, 2.3f, -0.2f}, Vec3(0.22f), 6);
  });
  AddFittings(mesh, model, 1.2f, kIvory);
}

// The prize of a special level: an open tourer that carries a crown.
void Royal(MeshBuilder& mesh, const CarModel& model) {
  AddSaloonHull(mesh);
  mesh.Colored(kLeather.Darker(0.35f)).Patch(Rounded(RectangleOutline({0, -0.55f}, {2.6f, 3}), 0.3f), 1.69f);
  mesh.Colored(kLeather).Box({0, 1.85f, -1.95f}, {2.7f, 0.65f, 0.5f}, 0.2f);
  mesh.Colored(kIvory).At({0, 2.02f, 1.05f}, {-25, 0, 0}, [&] {
    mesh.Box(Vec3(0), {2.9f, 0.95f, 0.14f});
    // The glass is 0.2 thick and the frame 0.14, so it shows 0.03 proud on both faces without a
    // hole in the frame.
    AddGlass(mesh, 1.2f, 2.2f, [&] { mesh.Box(Vec3(0), {2.6f, 0.68f, 0.2f}); });
  });
  mesh.At({0, 1.7f, -0.5f}, [&] {
    mesh.Colored(kIvory).Cylinder(Vec3(0), 0.95f, 0.3f, 10);
    mesh.Colored(kLeather).Sphere({0, 0.75f, 0}, {0.8f, 0.5f, 0.8f}, 8);
    mesh.Painted().Lathe(Vec3(0), {{0.8f, 0.3f}, {0.95f, 0.85f}, {0.7f, 0.85f}}, 10);
    for (int point = 0; point < 5; ++point) {
      mesh.At(Vec3(0), {0, 72.f * point, 0}, [&] {
        // The scale of 0.3 flattens the spike, and the tilt leans it outwards. Its tip, 0.75 up,
        // lands near x 1.04 and y 1.53, which is where the ball below has to sit.
        mesh.Painted().At({0.86f, 0.8f, 0}, {0, 0, -14}, {0.3f, 1, 1},
                          [&] { mesh.Cone(Vec3(0), 0.52f, 0.75f, 4); });
        mesh.Glowing(kHeadlight).Sphere({1.04f, 1.55f, 0}, Vec3(0.15f), 5);
      });
    }
  });
  // Reaches forward to 2.795 and so covers most of the trim that AddNose puts at 2.72.
  mesh.Colored(kChrome).Box({0, 1.25f, 2.62f}, {1.1f, 0.95f, 0.35f}, 0.1f);
  AddFittings(mesh, model, 1.18f, kIvory);
}

void Police(MeshBuilder& mesh, const CarModel& model) {
  AddSaloonHull(mesh);
  // AddCabin draws its walls in the colour in force, so white has to be set first; the glass sets
  // its own.
  AddCabin(mesh.Colored(kWhite), kSaloonCabin);
  mesh.Mirrored([&] {
    AddSidePanel(mesh.Colored(kWhite), RectangleOutline({0, 1.03f}, {1.4f, 0.85f}), 1.68f);
    AddSidePanel(mesh.Colored(kGold), EllipseOutline({0, 1.03f}, Vec2(0.3f), 6), 1.71f);
  });
  // Two boxes instead of a mirrored one, because the halves differ in colour. They leave a gap of
  // 0.04 in the middle.
  mesh.Glowing(kTailLight).Box({0.52f, 2.82f, -0.2f}, {1, 0.4f, 0.55f}, 0.13f);
  mesh.Glowing(Color::Hex(0x3D8BFF)).Box({-0.52f, 2.82f, -0.2f}, {1, 0.4f, 0.55f}, 0.13f);
  AddMirrors(mesh, 0.9f, 1.8f);
  AddFittings(mesh, model, 1.18f, kChrome);
}

const CarModel kModels[] = {
    {"hatchback", Hatchback},
    {"taxi", Taxi},
    {"pickup", Pickup, {-1.62f, 0.8f}, {1.62f, 0.8f}},
    {"camper", Camper},
    {"sports", SportsCar, {-1.62f, 0.7f, 0.8f}, {1.5f, 0.66f}},
    {"off-roader", OffRoader, {-1.4f, 0.9f, 0.8f, 1.85f}, {1.55f, 0.9f, 0.8f, 1.85f}},
    {"vintage", Vintage, {-1.62f, 0.62f, 0.6f, 1.86f}, {1.62f, 0.62f, 0.6f, 1.86f}},
    {"racer", Racer, {-1.65f, 0.82f, 0.9f}, {1.55f, 0.62f, 0.7f}},
    {"ice-cream", IceCreamVan},
    {"royal", Royal},
    {"police", Police},
};

}  // namespace

// Callers may keep references to the entries, since the table lives as long as the program.
std::span<const CarModel> CarModels() { return kModels; }

}  // namespace kesto::tow::art
