#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/level/layout.h"

namespace kesto {
class BoxCollider;
class MeshRenderer;
}  // namespace kesto

namespace kesto::tow {

class ArrowController;
class CarController;
class ClickManager;
class LevelFlow;

// A slot of the truck: fixed, a ramp, an elevator or the back bridge. Its trigger tells it which car stands
// in it, and it carries that car when it moves.
class TowContainer : public Behaviour {
 public:
  // A ramp or the back bridge that may turn now: clear during a ramp's turn and for a moment after.
  bool rotatable = false;
  // The ramp lengthens as it comes down, by the blend shape of `reverseMesh`.
  bool isReverse = false;
  Ref<MeshRenderer> reverseMesh;
  // World Euler angles. The target is a ramp's lowered pose and the bridge's shut one.
  Vec3 targetRotation{0}, baseRotation{0};
  LayerMask carLayer = 0;
  // Where the rays that look under the slot start.
  Ref<SceneObject> rayPosition;
  Ref<SceneObject> stopTransform;
  // The floor; a ramp's runs along its local x.
  Ref<BoxCollider> groundCollider;
  // Active while the ramp is down, so that no car backs in under it.
  Ref<SceneObject> _collider;
  // All that is drawn of the slot. A blocked ramp shakes this, so that the floor holds still under its rider.
  Ref<SceneObject> model;

  bool elevator = false;
  Vec3 elevatorBasePosition{0}, elevatorTargetPosition{0};  // Local.
  // The elevator is at its target, or on its way there.
  bool ElevatorRamp = false;
  // The same for a ramp.
  bool rotateRamp = false;

  Ref<SceneObject> highLight;
  bool backBridge = false;
  // The level is won, so the bridge may shut.
  bool BackBridgeRotatable = false;
  // Where cars that are sent here stop, in world space; it stays put when the slot moves.
  Vec3 stopPosition{0};
  // When set, the slot takes no taps: a ramp lies over it, or the tutorial holds it back.
  bool selectable = false;
  std::optional<std::string> ContainedCarColor;

  const CarController* ContainedCar() const { return _containedCar.Get(); }

  // Turns a ramp, or shakes it when a car is under it. Shuts the bridge once the level is won.
  void Rotate();
  void ElevatorRun();
  // Whether there is no car under the slot.
  bool CheckDownStairs() const;
  // Whether its floor is on the way somewhere, and so no place to drive.
  bool IsMoving() const;
  // Moving, or in the moment after in which it ignores the rotate action.
  bool IsLocked() const { return _run || (_isRamp && !rotatable); }

  // Sends the selected car here.
  void AddCarTarget();
  void HigLight(bool isActive);
  void ActivateArrowObject(bool isActive);

  void OnTriggerStay(SceneObject& other) override;
  void OnTriggerExit(SceneObject& other) override;

 private:
  void OnWake() override;
  void OnStart() override;

  void TurnRamp(bool down);
  void CarryCar();
  void RotationCheck();
  void FreeCar();
  Routine Rotatable(bool isTrue);
  Routine RunElevator();
  Routine ReverseMeshScaler(bool isLarger);
  void ResizeFloor(layout::Span floor);

  bool _isRamp = false;
  // The next turn or move goes back to the base.
  bool isBaseRotation = false, _elevatorIsBase = false;
  bool _run = false;
  float tweenDuration = 0;
  RoutineHandle _scaler;
  Ref<ClickManager> _clickManager;
  Ref<LevelFlow> _gameManager;
  Ref<CarController> _containedCar;
  Ref<ArrowController> _arrowController;
  Ref<TowContainer> _downContainer;
};

}  // namespace kesto::tow
