/*
 * Puts the cars in order of arrival at the start and switches on those that take part. Special
 * levels keep their cars as they are.
 */
#include "game/cars/car_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/cars/car_controller.h"
#include "game/puzzle/truck_manager.h"

namespace kesto::tow {

void CarManager::OnWake() { _truckManager = Object().GetInChildren<TruckManager>(); }

void CarManager::OnStart() {
  std::ranges::reverse(_allCars);
  if (_truckManager->isSpecialLevel) return;
  Log::Info("{}", activeCarCount);
  if (activeCarCount == 0) activeCarCount = _truckManager->Goal();
  for (const auto& car : _allCars) car->Object().SetActive(true);
  if (std::ssize(_allCars) < _truckManager->Goal()) return;
  // With ten cars and activeCarCount 6, cars 6 to 9 are switched off. A list shorter than the goal
  // never gets here and stays on whole.
  for (size_t i = activeCarCount; i < _allCars.size(); ++i) _allCars[i]->Object().SetActive(false);
}

bool CarManager::CarsMoving() const { return std::ranges::any_of(_allCars, &CarController::IsMoving); }

}  // namespace kesto::tow
