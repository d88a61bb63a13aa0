#pragma once

#include "engine/scene/scene_object.h"

namespace kesto {

// The world axes along which a body may not move, and about which it may not turn.
struct Constraints {
  glm::bvec3 position{false}, rotation{false};

  static Constraints FreezeAll() { return {glm::bvec3(true), glm::bvec3(true)}; }
  bool operator==(const Constraints&) const = default;
};

// Lets gravity and contacts move its object, whose origin is its centre of mass. Moving the object, or one
// of its ancestors, puts the body there. At rest it sleeps until anything touches or moves it. Fields may
// be changed at any time.
class RigidBody : public Behaviour {
 public:
  // A kinematic body only follows its object, and loses its velocity.
  bool isKinematic = false;
  float mass = 1;
  float friction = 0.5f;
  Vec3 gravity{0, -9.81f, 0};
  // It passes through colliders on other layers.
  LayerMask collidesWith = kAllLayers;
  Constraints constraints;
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // Degrees per second about the world axes.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kesto
