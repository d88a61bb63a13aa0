#include "game/level/barriers.h"

#include "engine/physics/collider.h"
#include "game/cars/car_controller.h"
#include "game/level/layout.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {
namespace {

using namespace layout;

// The rays of a car in the middle of the next slot just touch a barrier of this length.
constexpr float kLength = 7.3f;

// `bottom` and `top` are heights above the floor.
BoxCollider& AddBarrier(SceneObject& parent, std::string name, Vec3 floor, float bottom, float top) {
  SceneObject& barrier = parent.AddChild(std::move(name), floor);
  barrier.layer = kObstacleLayer;
  return barrier.Add<BoxCollider>(Vec3(kCarWidth, top - bottom, kLength), kUp * ((bottom + top) / 2));
}

class ParkedCarBarrier : public Behaviour {
 public:
  explicit ParkedCarBarrier(TowContainer& slot) : _slot(slot) {}

 private:
  void OnFixedStep() override {
    const CarController* car = _slot->ContainedCar();
    Object().Get<BoxCollider>()->SetEnabled(car && !car->IsMoving());
    if (car) Object().SetPosition({0, car->Object().Position().y - kCarClearance, _slot->stopPosition.z});
  }

  Ref<TowContainer> _slot;
};

}  // namespace

void AddParkedCarBarrier(SceneObject& truck, TowContainer& slot) {
  // From the middle of a ramp it reaches the rays of both decks.
  BoxCollider& box = AddBarrier(truck, "Parked Car", Vec3(0), -0.2f, 4.2f);
  box.SetEnabled(false);
  box.Object().Add<ParkedCarBarrier>(slot);
}

void AddGapBarrier(SceneObject& parent, Vec3 floor) {
  // One that hangs under a lowered elevator must stay below the rays of a car backing down onto it.
  AddBarrier(parent, "Gap", floor, 0.8f, 2.9f);
}

SceneObject& AddLoweredRampBarrier(SceneObject& truck, Vec3 floor) {
  // Only the front end, and low, as the rest would be in the way of the cars on the ramp.
  BoxCollider& box = AddBarrier(truck, "Lowered Ramp", floor, 0, 1);
  box.size.z = 0.2f;
  box.center.z = (kLength - box.size.z) / 2;
  box.Object().SetActive(false);
  return box.Object();
}

}  // namespace kesto::tow
