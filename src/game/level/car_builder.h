#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace kesto::tow {

class CarController;

// A car with its body, colliders, ray points, smoke and animator. Call it inside a DeferredWake.
CarController& AddCar(SceneObject& parent, std::string name, Vec3 position);

}  // namespace kesto::tow
