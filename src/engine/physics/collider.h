#pragma once

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// A shape in its object's space, on its object's layer, that exists while it is live. The solid colliders
// of one object form one body, which follows the object unless a RigidBody beside them moves it.
// Fields may be changed at any time.
class Collider : public Behaviour {
 public:
  Vec3 center{0};
  // A trigger stops nothing and rays pass through it. It reports the solid colliders inside it to both
  // objects' behaviours, provided that one of the two objects has a RigidBody.
  bool isTrigger = false;

  enum class Shape { Box, Sphere };
  virtual Shape GetShape() const = 0;
  virtual Vec3 HalfExtents() const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0)) : size(boxSize) {
    center = boxCenter;
  }

  Vec3 size;

  Shape GetShape() const override { return Shape::Box; }
  Vec3 HalfExtents() const override { return size / 2.f; }
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = Vec3(0)) : radius(sphereRadius) {
    center = sphereCenter;
  }

  float radius;

  Shape GetShape() const override { return Shape::Sphere; }
  Vec3 HalfExtents() const override { return Vec3(radius); }
};

}  // namespace kesto
