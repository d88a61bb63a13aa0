// Vectors and rotations. Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kesto {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // Of unit length.
};

// The rotation about z, then x, then y. A positive x dips the nose; a positive y turns it to the right.
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation whose forward axis points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

}  // namespace kesto
