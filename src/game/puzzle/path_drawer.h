#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto::tow {

class CarController;
class TowContainer;

// A run of slots that a car can drive along.
struct Paths {
  std::vector<Ref<TowContainer>> _towContainers;
  // Whether its ramps and elevators must be turned, or as they started.
  bool open = false;
  // The ramps that it passes under, which must be up: a lowered one covers the slot beneath it, and a hint
  // must not lead there.
  std::vector<Ref<TowContainer>> rampsAbove;

  bool IsBlocked() const;
};

// Shows where a selected car can go.
class PathDrawer : public Behaviour {
 public:
  // In order of priority.
  std::vector<Paths> path;

  // Highlights the first open route through the slot nearest to the car.
  void ChoosePath(const CarController& carController);
};

}  // namespace kesto::tow
