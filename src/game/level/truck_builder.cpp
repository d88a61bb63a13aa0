#include "game/level/truck_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "game/art/art.h"
#include "game/level/barriers.h"
#include "game/level/layout.h"
#include "game/puzzle/tow_container.h"
#include "game/puzzle/truck_manager.h"
#include "game/scenery/effects.h"

namespace kesto::tow {
namespace {

using namespace layout;

// A car stops at the narrowest crack, so floors overlap; further at the front, where a raised ramp falls
// short.
constexpr float kRearOverlap = 0.05f, kFrontOverlap = 0.25f;
// A hinged slot is turned so that its local x runs back from the hinge; it then tilts about its local z.
constexpr float kHingedYaw = 90;

float HeightOf(Deck deck) { return deck == Deck::Upper ? kUpperDeck : kLowerDeck; }

// The short trigger in the middle of a floor, which only the car that stands in the slot reaches.
void AddSensor(TowContainer& slot, Vec3 onFloor, Vec3 size) {
  slot.Object().Add<BoxCollider>(size, onFloor + kUp * (size.y / 2)).isTrigger = true;
}

void BuildFlat(TowContainer& slot, const SlotData& data) {
  SceneObject& object = slot.Object();
  object.SetLocalPosition({0, HeightOf(data.deck), ColumnCenter(data.column)});
  slot.groundCollider =
      object.Add<BoxCollider>(Vec3(kFloorWidth, kFloorThickness, kSlotPitch + kRearOverlap + kFrontOverlap),
                              Vec3(0, -kFloorThickness / 2, (kFrontOverlap - kRearOverlap) / 2));
  AddSensor(slot, Vec3(0), {2, 1.2f, 1.6f});
  slot.elevator = data.kind == SlotKind::Elevator;
  slot.elevatorBasePosition = slot.elevatorTargetPosition = object.LocalPosition();
  slot.elevatorTargetPosition.y = kLowerDeck + kUpperDeck - HeightOf(data.deck);
  if (!slot.elevator) return;
  for (const Vec3 side : {kUp, kDown}) AddGapBarrier(object, side * (kUpperDeck - kLowerDeck));
}

// `stop` is measured back from the hinge.
void BuildHinged(TowContainer& slot, const SlotData& data, Span floor, float stop) {
  SceneObject& object = slot.Object();
  object.SetLocalPosition({0, HeightOf(data.deck), ColumnFront(data.column)})
      .SetLocalEuler(slot.baseRotation);
  slot.model->SetLocalEuler({0, -kHingedYaw, 0});
  slot.groundCollider = object.Add<BoxCollider>(Vec3(floor.length, kFloorThickness, kFloorWidth),
                                                Vec3(floor.center, -kFloorThickness / 2, 0));
  AddSensor(slot, {stop + 0.35f, 0, 0}, {1.6f, 1.2f, 2});
  slot.stopTransform->SetLocalPosition({stop, 0, 0});
  slot.rayPosition = object.AddChild("Ray", {stop, -0.6f, 0});
  slot.rotatable = true;
}

void BuildRamp(TowContainer& slot, const SlotData& data) {
  slot.baseRotation = {0, kHingedYaw, 0};
  slot.targetRotation = {0, kHingedYaw, -kRampAngle};
  slot.isReverse = true;
  BuildHinged(slot, data, kRampFloor, kSlotPitch / 2);
  slot._collider = AddLoweredRampBarrier(*slot.Object().Parent(), {0, kLowerDeck, ColumnCenter(data.column)});
}

void BuildBridge(TowContainer& slot, const SlotData& data) {
  slot.backBridge = true;
  slot.baseRotation = {0, kHingedYaw, -kBridgeAngle};
  slot.targetRotation = {0, kHingedYaw, 90};
  BuildHinged(slot, data, {kBridgeLength, kBridgeLength / 2},
              -kBridgeStop / std::cos(glm::radians(kBridgeAngle)));
}

TowContainer& AddSlot(SceneObject& truck, const SlotData& data) {
  SceneObject& object = truck.AddChild("Slot " + data.Name());
  object.layer = kSlotLayer;
  auto& slot = object.Add<TowContainer>();
  slot.carLayer = MaskOf(kCarLayer);
  slot.stopTransform = object.AddChild(data.Name());
  slot.model = object.AddChild("Model");
  if (data.kind == SlotKind::Ramp) {
    BuildRamp(slot, data);
  } else if (data.kind == SlotKind::Bridge) {
    BuildBridge(slot, data);
  } else {
    BuildFlat(slot, data);
  }

  AddParkedCarBarrier(truck, slot);

  const art::SlotLook look = art::DressSlot(*slot.model, data);
  slot.reverseMesh = look.reverseMesh;
  slot.highLight = look.highlight;
  look.highlight->SetActive(false);
  look.arrow->Add<ArrowController>();
  return slot;
}

// The load is judged as soon as the last car touches this volume, so it begins just past the middle of the
// rearmost column that counts: by then that column's slot knows the car.
void AddLoadVolume(SceneObject& truck, const LevelData& level) {
  const float rear = ColumnCenter(level.FirstCountedColumn()) + 0.6f, front = ColumnFront(level.Columns());
  const float height = kUpperDeck + kCarHeight - kLowerDeck;
  truck
      .Add<BoxCollider>(Vec3(kCarWidth, height, front - rear),
                        Vec3(0, kLowerDeck + height / 2, (rear + front) / 2))
      .isTrigger = true;
}

}  // namespace

std::vector<Ref<TowContainer>> AddTruck(SceneObject& parent, const LevelData& level) {
  SceneObject& truck = parent.AddChild("Truck");
  truck.Add<TruckManager>(level.Goal()).isSpecialLevel = level.special;
  AddLoadVolume(truck, level);
  art::DressTruck(truck, level);
  std::vector<Ref<TowContainer>> slots;
  for (const SlotData& data : level.Slots()) slots.push_back(AddSlot(truck, data));
  for (int column = 2; column <= level.Columns() + 1; ++column) {
    const bool isGap = level.KindAt(Deck::Upper, column) == SlotKind::None &&
                       level.KindAt(Deck::Lower, column) != SlotKind::Elevator;
    if (isGap) AddGapBarrier(truck, {0, kUpperDeck, ColumnCenter(column)});
  }
  return slots;
}

}  // namespace kesto::tow
