/*
 * Casts rays from points on a car to tell whether it may drive on; the layer mask decides what can
 * be hit. The functions keep no state. The tests for cars answer true for an obstacle, while the
 * tests for floor answer true when there is ground, so a caller stops on opposite answers.
 */
#include "game/cars/car_movement.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"

namespace kesto::tow {
namespace {

bool Hits(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  return Physics().Raycast({origin, direction}, length, layers).has_value();
}

}  // namespace

Vec3 CarMovement::TargetPosition(const SceneObject& car, Vec3 point) {
  return {car.Position().x, car.Position().y, point.z};
}

bool CarMovement::RayBreakBackward(const SceneObject& car, const SceneObject& rayPointB,
                                   const SceneObject& rayPointBUp, LayerMask layers) {
  constexpr float kLength = 3.25f;
  // A hit by the lower ray settles the matter, even when it is the car itself; the upper rays are
  // cast only if this one meets nothing.
  if (const auto hit = Physics().Raycast({rayPointB.Position(), -rayPointB.Forward()}, kLength, layers)) {
    if (hit->object == &car) return false;
    Log::Info("{}", hit->object->name);
    return true;
  }
  // Straight back first, then to the car's left. The first ray to hit decides.
  for (const Vec3 direction : {-rayPointBUp.Forward(), -rayPointBUp.Right()}) {
    if (const auto hit = Physics().Raycast({rayPointBUp.Position(), direction}, kLength, layers)) {
      return hit->object != &car;
    }
  }
  return false;
}

bool CarMovement::RayBreakDown(const SceneObject& rayPointD, LayerMask layers) {
  Log::Info("BackwardDownBreak");
  return Hits(rayPointD.Position(), -rayPointD.Up(), 5, layers);
}

bool CarMovement::RayBreakForward(const SceneObject& rayPointF, const SceneObject& rayPointFUp,
                                  LayerMask layers) {
  // One hit is enough. The last ray starts one unit behind the upper point, so for a car facing
  // along kForward it ends where the second does (3 - 1 = 2) and also covers the unit before it.
  return Hits(rayPointF.Position(), rayPointF.Forward(), 3, layers) ||
         Hits(rayPointFUp.Position(), rayPointFUp.Forward(), 2, layers) ||
         Hits(rayPointFUp.Position() - kForward, rayPointFUp.Forward(), 3, layers);
}

bool CarMovement::RayForwardDown(const SceneObject& rayPointFD, LayerMask layers) {
  constexpr float kLength = 7.5f;
  // On a tilted car the world's down and the car's own down differ; floor along either will do.
  return Hits(rayPointFD.Position(), kDown, kLength, layers) ||
         Hits(rayPointFD.Position(), -rayPointFD.Up(), kLength, layers);
}

}  // namespace kesto::tow
