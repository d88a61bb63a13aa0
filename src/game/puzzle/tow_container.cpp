/*
 * Moves one slot of the truck and keeps track of the car in it. Trigger callbacks record the car
 * and its colour, which the puzzle check reads. A ramp's turn and an elevator's move follow the
 * same path: lock the slot, start the tween, freeze the car to the slot, then free the car when
 * the tween completes and unlock after a short delay. The bridge takes a path of its own, which
 * starts the level's completion routine.
 */
#include "game/puzzle/tow_container.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/audio/haptic_manager.h"
#include "game/cars/car_controller.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/level_flow.h"
#include "game/scenery/effects.h"

namespace kesto::tow {
namespace {

constexpr float kLookDownDistance = 8;
// After a move, until the slot obeys the rotate action again.
constexpr double kLockSeconds = 0.2;
constexpr float kWeightPerFrame = 5;

}  // namespace

void TowContainer::OnWake() {
  _clickManager = Scene().Find<ClickManager>();
  _gameManager = LevelFlow::InScene();
  _arrowController = Object().GetInChildren<ArrowController>(Search::IncludeInactive);
  ActivateArrowObject(false);
}

void TowContainer::OnStart() {
  tweenDuration = _gameManager->TweenDuration();
  stopPosition = stopTransform->Position();
  // Kept apart from rotatable, which drops during a turn: IsLocked needs to tell a ramp in its
  // turn from a slot that never turns.
  _isRamp = rotatable && !backBridge;
  if (rotatable) {
    const auto hit = Physics().Raycast({rayPosition->Position(), kDown}, kLookDownDistance);
    TowContainer* below = hit ? hit->object->Get<TowContainer>() : nullptr;
    // Remembers the slot beneath only if it cannot turn itself, so that TurnRamp can shut it off
    // from taps while this ramp covers it.
    if (below && !below->rotatable) _downContainer = below;
  }
  selectable = false;
}

void TowContainer::Rotate() {
  if (!rotatable) return;
  if (backBridge) {
    if (!BackBridgeRotatable) return;
    TweenRotate(Object(), targetRotation, tweenDuration);
    StartRoutine(_gameManager->LevelCompleted());
    rotateRamp = !rotateRamp;
  } else if (isBaseRotation || CheckDownStairs()) {
    // The flag is set while the ramp is down, and raising it needs no look underneath; lowering it
    // requires that the ray meets no car.
    TurnRamp(!isBaseRotation);
  } else {
    ShakePosition(*model, {.seconds = 1, .strength = 0.2f, .vibrato = 10, .randomness = 90});
    HapticManager::Instance->TriggerMediumImpact();
  }
}

void TowContainer::TurnRamp(bool down) {
  // Makes Rotate return at its first check until the delay after the turn has passed, so turns
  // cannot overlap.
  rotatable = false;
  rotateRamp = !rotateRamp;
  TweenRotate(Object(), down ? targetRotation : baseRotation, tweenDuration)
      .OnComplete({this, &TowContainer::RotationCheck});
  if (isReverse) {
    // After a very short turn the last scaler may still be going the other way.
    _scaler.Stop();
    _scaler = StartRoutine(ReverseMeshScaler(down));
  }
  CarryCar();
  _collider->SetActive(down);
  if (_downContainer) _downContainer->selectable = down;
}

bool TowContainer::CheckDownStairs() const {
  Log::Info("xxxx");
  if (!Physics().Raycast({rayPosition->Position(), kDown}, kLookDownDistance, carLayer)) return true;
  Log::Info("YYYY");
  return false;
}

void TowContainer::ElevatorRun() {
  if (!elevator || _run) return;
  ElevatorRamp = !ElevatorRamp;
  _run = true;
  // The flag is read here and flipped below: it starts false, so the first run goes to the target
  // and the second back to the base.
  TweenLocalMove(Object(), _elevatorIsBase ? elevatorBasePosition : elevatorTargetPosition, tweenDuration)
      .OnComplete({this, &TowContainer::FreeCar});
  CarryCar();
  _elevatorIsBase = !_elevatorIsBase;
}

bool TowContainer::IsMoving() const { return IsTweening(Object()) || _scaler.IsRunning(); }

void TowContainer::CarryCar() {
  if (_containedCar) _containedCar->FreezeCar(true, &Object());
}

void TowContainer::RotationCheck() {
  StartRoutine(Rotatable(true));
  // Flipped only on arrival, so that during the turn it still tells which way the ramp was facing
  // before.
  isBaseRotation = !isBaseRotation;
  FreeCar();
}

void TowContainer::FreeCar() {
  // Ramps come through here too; for them the routine ends at once. The car is released on
  // arrival, before the lock ends.
  StartRoutine(RunElevator());
  if (_containedCar) _containedCar->FreezeCar(false, nullptr);
}

Routine TowContainer::Rotatable(bool isTrue) {
  co_await Seconds(kLockSeconds);
  rotatable = isTrue;
}

Routine TowContainer::RunElevator() {
  if (!elevator) co_return;
  co_await Seconds(kLockSeconds);
  _run = false;
}

Routine TowContainer::ReverseMeshScaler(bool isLarger) {
  for (;;) {
    co_await EndOfFrame();
    const float weight = reverseMesh->blendShapeWeight + (isLarger ? kWeightPerFrame : -kWeightPerFrame);
    // A step out of range ends the loop without being written: going up from a weight of 5, the
    // ramp shows 0, and the next step, -5, stops it.
    if (weight < 0 || weight > layout::kLoweredRampWeight) break;
    reverseMesh->blendShapeWeight = weight;
    if (!isLarger) ResizeFloor(layout::kRampFloor);
  }
  // The longer floor comes only after the loop, once the mesh has finished growing; a rising ramp
  // changes its floor along with the steps.
  if (isLarger) ResizeFloor(layout::kLoweredRampFloor);
}

void TowContainer::ResizeFloor(layout::Span floor) {
  groundCollider->size.x = floor.length;
  groundCollider->center.x = floor.center;
}

// The caller must have a car selected.
void TowContainer::AddCarTarget() { _clickManager->Car->targetTow = this; }

void TowContainer::HigLight(bool isActive) { highLight->SetActive(isActive); }

void TowContainer::ActivateArrowObject(bool isActive) {
  if (_arrowController) _arrowController->Object().SetActive(isActive);
}

void TowContainer::OnTriggerStay(SceneObject& other) {
  CarController* car = other.Get<CarController>();
  if (!car) return;
  _containedCar = car;
  ContainedCarColor = car->CarColor;
  HigLight(false);
}

void TowContainer::OnTriggerExit(SceneObject& other) {
  if (!other.Get<CarController>()) return;
  // If another car still touches the trigger, its next stay callback fills both fields again.
  _containedCar = nullptr;
  ContainedCarColor.reset();
}

}  // namespace kesto::tow
