#include "game/level/barriers.h"

#include "engine/physics/collider.h"
#include "game/cars/car_controller.h"
#include "game/level/layout.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {
namespace {

using namespace layout;

// Long enough for the rays of a car in the next slot to touch it, and too low to reach the next deck.
const Vec3 kSize{kCarWidth, 4.4f, 7.3f};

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

SceneObject& AddBarrier(SceneObject& parent, std::string name, Vec3 floor) {
  SceneObject& barrier = parent.AddChild(std::move(name), floor);
  barrier.layer = kObstacleLayer;
  barrier.Add<BoxCollider>(kSize, kUp * (kSize.y / 2 - 0.2f));
  return barrier;
}

void AddParkedCarBarrier(SceneObject& truck, TowContainer& slot) {
  SceneObject& barrier = AddBarrier(truck, "Parked Car", Vec3(0));
  barrier.Get<BoxCollider>()->SetEnabled(false);
  barrier.Add<ParkedCarBarrier>(slot);
}

}  // namespace kesto::tow
