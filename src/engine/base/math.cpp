/*
 * Converts between Euler angles and quaternions, builds look rotations and finds the shortest turn
 * between angles. ToEuler and DeltaAngle both rely on Wrapped to bring angles into [0, 360).
 */
#include "engine/base/math.h"

#include <cmath>

namespace kesto {
namespace {

float Wrapped(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // Rounding can give 360 itself: -1e-9 becomes -1e-9 + 360, which a float stores as 360.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Looking straight up or down, y and z turn about the same axis.
    radians.y = std::atan2(-right.z, right.x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {Wrapped(degrees.x), Wrapped(degrees.y), Wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
  forward = glm::normalize(forward);
  Vec3 right = glm::cross(up, forward);
  // With the default `up` and a vertical `forward` the cross product vanishes, and +x serves as
  // the right axis.
  right = glm::dot(right, right) < 1e-12f ? kRight : glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float DeltaAngle(float from, float to) {
  const float delta = Wrapped(to - from);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

}  // namespace kesto
