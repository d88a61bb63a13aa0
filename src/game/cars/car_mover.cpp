/*
 * Advances the queue as a chain: Move sends one car on a tween, and the end of that tween starts
 * the next Move. The index i says whose turn it is, with 0 for the front car. The chain breaks off
 * when the pick position is taken or i has passed the last car. CarPosController starts it again
 * when a car leaves the trigger.
 */
#include "game/cars/car_mover.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"
#include "game/cars/car_controller.h"
#include "game/puzzle/level_flow.h"

namespace kesto::tow {
namespace {

// A little more than a car must drive to leave the pick position's trigger.
constexpr float kPickAreaRadius = 4;

}  // namespace

void CarMover::OnEnable() { tweenDuration = LevelFlow::InScene().TweenDuration(); }

void CarMover::OnStart() {
  for (const auto& point : lastPath) path.push_back(point->Position());
  std::ranges::reverse(cars);
  StartRoutine(Move(0.1f));
}

void CarMover::OnUpdate() {
  if (Input().KeyWentDown("Space")) StartRoutine(Move(0));
}

Routine CarMover::Move(float time) {
  if (cars.empty()) co_return;
  co_await Seconds(time);
  // The queue may have emptied during the wait, and IsPickPositionTaken reads its front car.
  if (cars.empty() || IsPickPositionTaken()) co_return;
  if (i >= std::ssize(cars)) {
    i = 0;
    co_return;
  }
  // Holds on to this car for the listener below, as the list and i can change before the tween
  // ends.
  const Ref<CarController> car = cars[i];
  car->ShowRolling(true);
  KillTweens(car->Object());
  if (i == 0) {
    car->SetEnabled(true);
    TweenLocalPath(car->Object(), path, tweenDuration, {.resolution = 10})
        .OnComplete({this, &CarMover::SpawnCar});
  } else {
    // With i at 2, the third car goes to carPositions[2] and i becomes 3 at once. For the front
    // car, i moves on only in SpawnCar, at the end of its route.
    const Vec3 place = carPositions.at(i++)->Position();
    TweenMove(car->Object(), place, tweenDuration).OnComplete({this, [this, car] { Idle(*car); }});
  }
}

void CarMover::SpawnCar() {
  // Runs when the front car's route ends, with i still at that car. The car jumps to the spawn
  // point, and the slide to the pick position begins while the next car is already being called.
  CarController& car = *cars.at(i++);
  car.Object().SetPosition(carSpawnPos->Position()).SetRotation(carSpawnPos->Rotation());
  car.SetEnabled(true);
  car.MoveTarget(carPos->Position(), false, tweenDuration);
  StartRoutine(Move(0));
}

void CarMover::Idle(CarController& car) {
  car.ShowRolling(false);
  StartRoutine(Move(0));
}

bool CarMover::IsPickPositionTaken() {
  if (!carPos || !carSpawnPos) {
    carPos = Scene().FindByTag("CarPos");
    carSpawnPos = Scene().FindByTag("CarSpawnPos");
  }
  const auto isWithin = [&](const Ref<CarController>& car, float distance) {
    return car && glm::distance(car->Object().Position(), carPos->Position()) < distance;
  };
  // A car that was sent while the bridge was taken has left the queue, but not its place.
  return isWithin(cars.front(), 0.5f) || isWithin(_lastSent, kPickAreaRadius);
}

void CarMover::RemoveList(CarController* car) {
  if (std::erase(cars, car) > 0) _lastSent = car;
}

bool CarMover::IsSettled() {
  // A car can be near enough to count as there and still be sliding, so the tween is tested too. A
  // front car held up by the last one sent also counts as settled.
  return cars.empty() || (IsPickPositionTaken() && !IsTweening(cars.front()->Object()));
}

void CarPosController::OnStart() { _carMover = Scene().Find<CarMover>(); }

void CarPosController::OnTriggerExit(SceneObject& other) {
  if (other.Get<CarController>()) StartRoutine(_carMover->Move(0.1f));
}

}  // namespace kesto::tow
