#pragma once

#include <vector>

#include "engine/base/listener_list.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {

class CarController;
class CarManager;
class CarMover;
class LevelFlow;
class RotateLesson;
class TowContainer;
class TruckManager;

// The player's two actions. A tap selects a car, sends the selected one to a slot, or clears the selection;
// the rotate action turns every ramp and moves every elevator. Both are ignored while a car drives and once
// the level is won.
class ClickManager : public Behaviour {
 public:
  // The selected car.
  Ref<CarController> Car;
  // What a tap can hit.
  LayerMask layerMask = 0;
  // Set by a rotate action during the tutorial, which clears it.
  bool Rotate = false;
  // The selected car has been sent to this slot.
  ListenerList<TowContainer&> CarSent;

  void RotateContainer();
  static bool CarsMoving(const std::vector<Ref<CarController>>& cars);
  // Whether a level is there and nothing in it is on the move, so that any action takes effect at once.
  bool IsAtRest() const;

 private:
  void OnWake() override;
  void OnUpdate() override;

  bool HasWon() const;
  void Tap(Vec2 point);
  void Select(CarController* car);
  void ShowHints() const;
  Routine RenewHints();
  bool IsSafeToSend() const;
  void Send();

  Ref<CarManager> _carManager;
  Ref<TruckManager> _truckManager;
  // The slot that was tapped for the selected car, until the car can set off.
  Ref<TowContainer> _tow;
  Ref<CarMover> _carMover;
  Ref<LevelFlow> _gameManager;
  Ref<RotateLesson> _tutorialPanel;
  std::vector<Ref<CarController>> cars;
};

}  // namespace kesto::tow
