/*
 * Turns taps into cars sent to truck slots. A tap on a car selects it and shows its hints, and a
 * tap on a slot is only remembered in _tow; OnUpdate sends the car once both it and the floors are
 * still. RotateContainer turns the floors and drops a remembered slot, but keeps the selected car.
 * Both stop at moving cars and at a won level.
 */
#include "game/puzzle/click_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "game/cars/car_controller.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_mover.h"
#include "game/puzzle/level_flow.h"
#include "game/puzzle/path_drawer.h"
#include "game/puzzle/tow_container.h"
#include "game/puzzle/truck_manager.h"

namespace kesto::tow {
namespace {

bool FloorsAreAtRest() {
  // A locked slot counts as unrest here, though it does not hold up a send in IsSafeToSend. A
  // scene without slots is at rest.
  return std::ranges::none_of(Scene().FindAll<TowContainer>(),
                              [](const TowContainer* slot) { return slot->IsMoving() || slot->IsLocked(); });
}

}  // namespace

void ClickManager::OnWake() {
  _gameManager = LevelFlow::InScene();
  _tutorialPanel = Scene().Find<RotateLesson>();
}

void ClickManager::OnUpdate() {
  // The level is activated after this has woken.
  if (!_carManager) _carManager = Scene().Find<CarManager>();
  if (!_truckManager) _truckManager = Scene().Find<TruckManager>();
  if (!_carMover) _carMover = Scene().Find<CarMover>();
  // A tap made while cars move or after the win is dropped and not kept for later, because the
  // input is read below this line.
  if (!_carManager || _carManager->CarsMoving() || HasWon()) return;

  if (Input().WorldPressed()) Tap(Input().PointerPosition());
  // This comes after the tap, so a slot can be served in the same frame. If the car or a floor is
  // still moving, _tow keeps the slot and the test is made again next frame.
  if (_tow && Car && IsSafeToSend()) Send();
}

bool ClickManager::HasWon() const { return _gameManager->IsWon(); }

void ClickManager::Tap(Vec2 point) {
  const auto hit = Physics().Raycast(Camera::Main()->ScreenToRay(point), kUnlimited, layerMask);
  // Only a tap that hits nothing clears the selection. A hit on a disabled car, or on a slot whose
  // `selectable` is set, leaves it as it is.
  if (!hit) return Select(nullptr);
  if (auto* slot = hit->object->Get<TowContainer>(); slot && !slot->selectable) {
    if (Car) _tow = slot;
  } else if (auto* car = hit->object->Get<CarController>(); car && car->Enabled()) {
    Select(car);
  }
}

void ClickManager::Select(CarController* car) {
  if (Car) Car->ChangeOutline(false);
  Car = car;
  // A slot tapped for the car before must not receive the new one.
  _tow = nullptr;
  _truckManager->HighlightSetActiveAllContainers(false);
  if (!car) return;
  car->ChangeOutline(true);
  ShowHints();
}

void ClickManager::ShowHints() const {
  if (auto* hints = Scene().Find<PathDrawer>(); hints && Car) hints->ChoosePath(*Car);
}

Routine ClickManager::RenewHints() {
  _truckManager->HighlightSetActiveAllContainers(false);
  co_await Until(FloorsAreAtRest);
  // The selection may have changed during the wait, so the hints are for the car selected now, and
  // ShowHints does nothing if there is none.
  ShowHints();
}

// A car that set off from the queue's turn, or while floors are moving, would leave the lane or fall.
bool ClickManager::IsSafeToSend() const {
  return !IsTweening(Car->Object()) &&
         std::ranges::none_of(Scene().FindAll<TowContainer>(), &TowContainer::IsMoving);
}

void ClickManager::Send() {
  // The reference is taken first because Select(nullptr) below clears _tow. For the same reason
  // the car must be handed to RemoveList before that call.
  TowContainer& slot = *_tow;
  slot.AddCarTarget();
  _carMover->RemoveList(Car.Get());
  _carMover->i = 0;
  Select(nullptr);
  // Select has just turned the highlights of all slots off, so this one has to be lit after it.
  slot.HigLight(true);
  CarSent.Raise(slot);
}

void ClickManager::RotateContainer() {
  const bool inTutorial = _tutorialPanel && _tutorialPanel->Object().IsActive();
  // On level 1 the lesson decides when the floors may turn; until it sets rotateTheRamp, the call
  // does nothing.
  if (inTutorial && !_tutorialPanel->rotateTheRamp && Prefs().GetInt("Level") == 1) return;
  // The cars are gathered on the first call that finds the list empty, and later calls use the
  // same list.
  if (cars.empty()) std::ranges::copy(Scene().FindAll<CarController>(), std::back_inserter(cars));
  if (CarsMoving(cars) || HasWon()) return;

  // The car stays selected, but a slot tapped for it and its hints were meant for the floors as they lay.
  _tow = nullptr;
  if (Car) StartRoutine(RenewHints());
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) {
    slot->Rotate();
    slot->ElevatorRun();
  }
  if (inTutorial) {
    Rotate = true;
    _tutorialPanel->rotateTheRamp = false;
  }
}

bool ClickManager::CarsMoving(const std::vector<Ref<CarController>>& cars) {
  return std::ranges::any_of(cars, &CarController::IsMoving);
}

bool ClickManager::IsAtRest() const {
  // A remembered slot counts as unrest, since its car will set off as soon as the floors allow it.
  // Before the first update has found the car manager, the answer is false.
  return _carManager && !_carManager->CarsMoving() && !_tow && _carMover->IsSettled() && FloorsAreAtRest();
}

}  // namespace kesto::tow
