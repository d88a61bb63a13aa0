#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::tow {

// The ray tests that stop a driving car. Each ray starts at one of the car's ray points.
struct CarMovement {
  // The place on the car's own lane that is level with `point`.
  static Vec3 TargetPosition(const SceneObject& car, Vec3 point);

  // Whether something other than the car itself is in the way behind it.
  static bool RayBreakBackward(const SceneObject& car, const SceneObject& rayPointB,
                               const SceneObject& rayPointBUp, LayerMask layers);
  // Whether there is floor behind it.
  static bool RayBreakDown(const SceneObject& rayPointD, LayerMask layers);
  // Whether a car is in the way ahead.
  static bool RayBreakForward(const SceneObject& rayPointF, const SceneObject& rayPointFUp, LayerMask layers);
  // Whether there is floor ahead.
  static bool RayForwardDown(const SceneObject& rayPointFD, LayerMask layers);
};

}  // namespace kesto::tow
