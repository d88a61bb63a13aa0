/*
 * Builds what is seen of a truck's slot: its floor, a highlight over it and an arrow above it.
 * DressSlot adds them under the slot's model and returns what the caller needs to drive them
 * later. Floor meshes are shared by kind, with their upper surface at y = 0. Fixed and elevator
 * floors are centred on the model's origin, while ramps and bridges reach back from it along -z.
 */
#include "engine/render/drawable.h"
#include "game/art/art.h"
#include "game/art/shapes.h"
#include "game/art/truck/livery.h"
#include "game/level/layout.h"

namespace kesto::tow::art {
namespace {

using namespace layout;

// How far painted markings lie above the plate, so that they don't fight with it for depth.
constexpr float kMarking = 0.03f;
constexpr Color kHintGreen = Color::Hex(0x35F58B);

// Drawn thinner than the floor's collider, so that daylight shows between an upper floor and the roof of the
// car under it.
void AddFloor(MeshBuilder& mesh, float length, Color plate, Color kerb) {
  constexpr float kPlate = 0.24f;
  // Centred half a thickness down, so that the top is at y = 0, where the markings count from.
  mesh.Colored(plate).Box({0, -kPlate / 2, 0}, {kFloorWidth, kPlate, length}, 0.08f);
  mesh.Colored(kerb).Mirrored([&] {
    mesh.Box({kFloorWidth / 2 - 0.05f, 0, 0}, {0.36f, 0.5f, length}, 0.1f);
  });
}

void BuildFixedFloor(MeshBuilder& mesh) {
  AddFloor(mesh, kSlotPitch - 0.06f, kDeckPlate, kFramePaint);
  mesh.Colored(kDeckPlate.Darker(0.13f));
  for (int rib = -3; rib <= 3; ++rib) mesh.Patch(RectangleOutline({0, rib * 0.9f}, {2.8f, 0.34f}), kMarking);
  AddFrame(mesh.Colored(kWhite), {0, kMarking, 0}, {4.2f, 7.6f}, 0.24f);
}

void BuildRampFloor(MeshBuilder& mesh) {
  // Stretches the ramp as it is lowered. Weights count to 100, so at kLoweredRampWeight a vertex
  // at z = -kRampLength has moved to -kLoweredRampLength. The offset grows with z, and so the edge
  // at z = 0 stays put.
  const float growth = (kLoweredRampLength / kRampLength - 1) * 100 / kLoweredRampWeight;
  mesh.Deformed([&](Vertex& vertex) { vertex.blendOffset.z = vertex.position.z * growth; },
                [&] {
                  // Puts the front edge at z = 0, the line that the ramp stretches from.
                  mesh.At({0, 0, -kRampLength / 2}, [&] {
                    AddFloor(mesh, kRampLength, kRampPaint, kRampPaint.Darker(0.12f));
                    mesh.Colored(kTrim);
                    for (const float z : {-2.4f, 0.f, 2.4f})
                      mesh.Patch(ChevronOutline({0, z}, 3.4f, 0.8f), kMarking);
                  });
                });
  // The axle and its end caps are added outside Deformed, so they keep their shape while the floor
  // stretches. Turned by 90 degrees about z, the cylinder runs from x = 3.35 to -3.35.
  mesh.Colored(kTrim).At({3.35f, -0.25f, 0}, {0, 0, 90}, [&] { mesh.Cylinder(Vec3(0), 0.24f, 6.7f, 8); });
  mesh.Colored(kRampPaint).Mirrored([&] {
    mesh.At({3.3f, -0.25f, 0}, {0, 0, 90}, [&] { mesh.Cylinder(Vec3(0), 0.6f, 0.2f, 10); });
  });
}

void BuildElevatorFloor(MeshBuilder& mesh) {
  AddFloor(mesh, kSlotPitch - 0.2f, kElevatorPaint, kElevatorPaint.Darker(0.18f));
  AddFrame(mesh.Colored(kWhite), {0, kMarking, 0}, {4.2f, 7.6f}, 0.24f);
  // Two triangles that point away from each other, to the front and to the rear.
  for (const float way : {-1.f, 1.f})
    mesh.Patch({{-1.3f, 0.5f * way}, {1.3f, 0.5f * way}, {0, 2.7f * way}}, kMarking);
  mesh.Colored(kIvory).Mirrored([&] {
    for (const float z : {-4.2f, 4.2f}) mesh.Box({2.85f, -0.1f, z}, {0.7f, 0.9f, 0.5f}, 0.1f);
  });
}

// Two tracks with rungs between, so that the load still shows when the bridge stands up.
void BuildBridge(MeshBuilder& mesh) {
  // Points are (z, y). The underside stops 1.5 short of the top, which tapers the far end to an
  // edge.
  const Outline wedge = {{0, 0}, {-kBridgeLength, 0}, {-kBridgeLength + 1.5f, -0.32f}, {0, -0.32f}};
  mesh.Mirrored([&] {
    mesh.Colored(kDeckPlate).At({1.55f, 0, 0}, [&] { mesh.Extrude(wedge, 1.7f); });
    mesh.Colored(kTruckPaint)
        .Box({2.5f, -0.08f, -kBridgeLength / 2 + 0.2f}, {0.36f, 0.55f, kBridgeLength - 0.4f}, 0.1f);
    mesh.Colored(kDeckPlate.Darker(0.2f));
    for (float z = -0.7f; z > -kBridgeLength + 0.5f; z -= 0.9f)
      mesh.Patch(RectangleOutline({1.5f, z}, {1.2f, 0.3f}), kMarking);
  });
  mesh.Colored(kDeckPlate.Darker(0.1f));
  for (const float z : {-0.5f, -2.4f, -4.3f, -6.2f}) mesh.Box({0, -0.17f, z}, {1.5f, 0.26f, 0.6f});
}

// Lies at 0.08 and 0.1, above the markings at 0.03, so that it covers them.
void BuildHighlight(MeshBuilder& mesh) {
  mesh.Glowing(kHintGreen.WithAlpha(0.62f)).Patch(Rounded(RectangleOutline({0, 0}, {4, 7.4f}), 0.5f), 0.08f);
  AddFrame(mesh.Glowing(kWhite), {0, 0.1f, 0}, {4.6f, 8}, 0.36f);
}

// The tip is at the origin and the shaft goes up, so the object's position is where the arrow
// points.
void BuildArrow(MeshBuilder& mesh) {
  const Outline arrow = {{0, 0},        {1.7f, 1.8f},  {0.7f, 1.8f}, {0.7f, 3.4f},
                         {-0.7f, 3.4f}, {-0.7f, 1.8f}, {-1.7f, 1.8f}};
  mesh.Glowing(kTailLight).Extrude(Rounded(arrow, 0.2f), 0.4f, 0.1f);
}

// Kinds without a case of their own get the fixed floor.
MeshPtr FloorMesh(SlotKind kind) {
  switch (kind) {
    case SlotKind::Ramp:
      return SharedMesh("truck/ramp", BuildRampFloor);
    case SlotKind::Elevator:
      return SharedMesh("truck/elevator", BuildElevatorFloor);
    case SlotKind::Bridge:
      return SharedMesh("truck/bridge", BuildBridge);
    default:
      return SharedMesh("truck/floor", BuildFixedFloor);
  }
}

// Stands the arrow upright over its floor as it appears, however the slot is tilted by then, and brings it
// forward along the line of sight so that no deck hides it.
class ArrowPlacer : public Behaviour {
 public:
  explicit ArrowPlacer(Vec3 floorCenter) : _floorCenter(floorCenter) {}

 private:
  // Runs at each enabling, so the place is worked out anew from the parent's current pose. The
  // object must therefore be a child of the slot's model, in whose space _floorCenter is given.
  void OnEnable() override {
    const Vec3 tip = Object().Parent()->ToWorld(_floorCenter) + kUp * 3.4f;
    // The camera is orthographic, so 12 units towards it change what the arrow is in front of, not
    // where it appears on the screen. The rotation has yaw but no pitch, which turns the flat side
    // to the camera and keeps the arrow upright.
    Object().SetPosition(tip - FromEuler(kViewEuler) * kForward * 12.f).SetEuler({0, kViewEuler.y + 90, 0});
  }

  Vec3 _floorCenter;
};

SceneObject& AddArrow(SceneObject& model, Vec3 floorCenter) {
  const Material look{.castsShadow = false, .outlineWidth = 0.25f};
  SceneObject& arrow = AddMesh(model, "Arrow", SharedMesh("truck/arrow", BuildArrow), look).Object();
  arrow.Add<ArrowPlacer>(floorCenter);
  return arrow;
}

}  // namespace

SlotLook DressSlot(SceneObject& model, const SlotData& slot) {
  const bool ramp = slot.kind == SlotKind::Ramp;
  // Ramps and bridges have their origin at the front edge, so their middle is half a length behind
  // it.
  const Vec3 center{0, 0, ramp ? -kRampLength / 2 : slot.kind == SlotKind::Bridge ? -kBridgeLength / 2 : 0};
  MeshRenderer& floor = AddMesh(model, "Floor", FloorMesh(slot.kind));
  SceneObject& highlight = AddMesh(model, "Highlight", SharedMesh("truck/highlight", BuildHighlight),
                                   {.color = kWhite.WithAlpha(0.95f)}, center)
                               .Object();
  highlight.SetActive(false);
  // The floor's renderer is returned for ramps, whose mesh has the blend offsets; for other kinds
  // it is null.
  return {&highlight, &AddArrow(model, center), ramp ? &floor : nullptr};
}

}  // namespace kesto::tow::art
