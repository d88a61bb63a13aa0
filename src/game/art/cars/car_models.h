#pragma once

#include <span>

#include "game/art/cars/wheels.h"

namespace kesto::tow::art {

// A vehicle's shape. Its painted parts take the car's colour.
struct CarModel {
  const char* name;
  void (*body)(MeshBuilder& mesh, const CarModel& model);
  Axle rear{-1.62f}, front{1.62f};
};

std::span<const CarModel> CarModels();

}  // namespace kesto::tow::art
