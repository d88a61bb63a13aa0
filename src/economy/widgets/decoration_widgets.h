#pragma once

#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"

namespace kesto {

// Turns the rays behind a reward.
class UIRewardEntryBurstEffect final : public Behaviour {
 private:
  static constexpr float kDegreesPerSecond = 90;

  void OnUpdate() override {
    const Quat turn = FromEuler({0, 0, kDegreesPerSecond * Time().Delta()});
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
  }
};

// Marks the "tap to play" hint, and remembers where it rests for whatever animates it.
class UITapToPlayAnimation final : public Behaviour {
 public:
  Vec3 StartPosition() const { return _startPos; }

 private:
  void OnStart() override { _startPos = Object().LocalPosition(); }

  Vec3 _startPos{0};
};

}  // namespace kesto
