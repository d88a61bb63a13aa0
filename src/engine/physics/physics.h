#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/scene/scene_object.h"

namespace kesto {

class Collider;
class RigidBody;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RaycastHit {
  SceneObject* object = nullptr;  // That of the collider.
  Vec3 point{0}, normal{0};
  float distance = 0;
};

// The run's colliders and bodies, simulated by Bullet. Each fixed step moves the bodies and then reports the
// triggers: exits first, then entries and stays. The same inputs give the same run. Main thread only.
class PhysicsWorld : public Referable {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The nearest solid collider on these layers, as the scene stands now. A ray that begins inside a
  // collider does not hit it.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                    LayerMask layers = kAllLayers);

 private:
  friend class Collider;
  friend class RigidBody;
  struct State;

  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Attach(RigidBody& body);
  void Detach(RigidBody& body);
  void Step();

  std::unique_ptr<State> _state;
};

// The running application's physics.
PhysicsWorld& Physics();

}  // namespace kesto
