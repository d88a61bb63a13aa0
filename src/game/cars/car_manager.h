#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto::tow {

class CarController;
class TruckManager;

// The level's cars: which of them take part, and whether any is moving. The truck is among its children.
class CarManager : public Behaviour {
 public:
  // Last to arrive first; reversed at the start.
  std::vector<Ref<CarController>> _allCars;
  // How many take part; 0 for as many as the truck must hold.
  int activeCarCount = 0;

  bool CarsMoving() const;

 private:
  void OnWake() override;
  void OnStart() override;

  Ref<TruckManager> _truckManager;
};

}  // namespace kesto::tow
