#pragma once

#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"

namespace kesto {

// Turns its object steadily about one of its own axes.
class Spin final : public Behaviour {
 public:
  explicit Spin(Vec3 degreesPerSecond) : _rate(degreesPerSecond) {}

 private:
  void OnUpdate() override {
    Object().SetLocalRotation(
        glm::normalize(Object().LocalRotation() * FromEuler(_rate * Time().UnscaledDelta())));
  }

  Vec3 _rate;
};

}  // namespace kesto
