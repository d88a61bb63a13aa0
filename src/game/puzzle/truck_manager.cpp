/*
 * Counts the cars in the truck's trigger, judges the load and plays the departure. The trigger
 * callbacks keep the list of cars, and Judge compares its size with the goal before it asks the
 * puzzle manager about colours. An accepted load disables this behaviour, which is also what
 * HasWon reads, and starts the routine that shuts the bridge and then moves the truck.
 */
#include "game/puzzle/truck_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_graph.h"
#include "game/audio/haptic_manager.h"
#include "game/cars/car_controller.h"
#include "game/puzzle/level_flow.h"
#include "game/puzzle/puzzle_manager.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {

void TruckManager::OnWake() {
  _puzzleManager = Scene().Find<PuzzleManager>();
  _gameManager = LevelFlow::InScene();
  _gameManager->truck = this;
  // A physics step can change the load, so it makes the last verdict stale. Until the next one,
  // further calls to Judge return at once.
  App().During(Phase::Physics).Add(this, [this] { _judged = false; });
}

void TruckManager::OnTriggerStay(SceneObject& other) {
  const Ref<CarController> car = other.Get<CarController>();
  // The callback repeats while a car stays, so the check for duplicates is what makes the list's
  // size a count of cars.
  if (car && std::ranges::count(_carControllers, car) == 0) _carControllers.push_back(car);
}

void TruckManager::OnTriggerExit(SceneObject& other) {
  // An object that is no car gives null here, which OnTriggerStay never adds.
  std::erase(_carControllers, other.Get<CarController>());
}

void TruckManager::OnUpdate() { Judge(); }

void TruckManager::Judge() {
  if (!Enabled() || std::exchange(_judged, true)) return;
  if (std::ssize(_carControllers) != goal || !AcceptsLoad()) return;
  // A load checked against its target colours closes one bridge; a special level's, or one that has no
  // colour rule, closes them all.
  const bool closesEveryBridge = isSpecialLevel || !_puzzleManager;
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) {
    if (!slot->backBridge) continue;
    StartRoutine(CompletedProgress(slot));
    // Reached only for a back bridge, so without one the truck stays enabled and the load is not
    // accepted.
    SetEnabled(false);
    _gameManager->loadAccepted = true;
    if (!closesEveryBridge) return;
  }
}

bool TruckManager::AcceptsLoad() {
  if (!isSpecialLevel) {
    if (!_puzzleManager) return true;
    // The last car aboard may be passing another slot on its way to its own.
    const bool isDriving = std::ranges::any_of(_carControllers, &CarController::IsMoving);
    return isDriving ? _puzzleManager->LoadMatches() : _puzzleManager->CheckPuzzle1();
  }
  if (!_puzzleManager->CheckSpecialPuzzle()) return false;
  Log::Info("Completed!!!!!!!!!!!!!!!!");
  return true;
}

Routine TruckManager::CompletedProgress(Ref<TowContainer> bridge) {
  // Must come before the call to Rotate, which does nothing on a back bridge until this is set.
  bridge->BackBridgeRotatable = true;
  co_await Seconds(1);
  bridge->Rotate();
  co_await Seconds(1);
  Move();
}

void TruckManager::Move() {
  // Attaches the cars before the tween starts, so that they travel with the truck.
  for (CarController* car : Scene().FindAll<CarController>()) car->FreezeCar(true, &Object());
  TweenLocalMove(Object(), Object().Position() + kForward * 500.f, 10);
  HapticManager::Instance->TriggerHeavyImpact();
}

void TruckManager::HighlightSetActiveAllContainers(bool isActive) {
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) slot->HigLight(isActive);
}

}  // namespace kesto::tow
