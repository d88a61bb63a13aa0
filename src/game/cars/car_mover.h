#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace kesto::tow {

class CarController;

// The queue. Whenever the pick position is free, the front car takes its route to the spawn point and slides
// on to that position, and the car behind it moves up. The two points are the objects tagged "CarSpawnPos"
// and "CarPos".
class CarMover : public Behaviour {
 public:
  // Last to arrive first; from the start on, the front car first.
  std::vector<Ref<CarController>> cars;
  // Where the car at each position of `cars` moves up to.
  std::vector<Ref<SceneObject>> carPositions;
  // The front car's route.
  std::vector<Ref<SceneObject>> lastPath;
  // The position in `cars` of the next car to move.
  int i = 0;

  // Waits, then moves one car one stage.
  Routine Move(float time);
  // Takes a car out of the queue, if it is in it.
  void RemoveList(CarController* car);
  // Whether the next car, if there is one to come, has come as far as it can.
  bool IsSettled();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  bool IsPickPositionTaken();
  void SpawnCar();
  // A car has moved up to its place.
  void Idle(CarController& car);

  std::vector<Vec3> path;
  float tweenDuration = 0;
  Ref<SceneObject> carSpawnPos, carPos;
  Ref<CarController> _lastSent;
};

// The trigger at the pick position, which calls the next car when one leaves.
class CarPosController : public Behaviour {
 public:
  void OnTriggerExit(SceneObject& other) override;

 private:
  void OnStart() override;

  Ref<CarMover> _carMover;
};

}  // namespace kesto::tow
