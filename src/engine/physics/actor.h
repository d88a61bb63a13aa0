// The physics' own view of one scene object. Not for use outside this folder.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace kesto {

// The solid colliders of one object, or its triggers, as one Bullet body.
class Hull {
 public:
  // A collider as it stands, scaled.
  struct Part {
    Collider::Shape shape;
    Vec3 center, halfExtents;
    bool operator==(const Part&) const = default;
  };

  // Without mass it is moved only by Place.
  struct Traits {
    float mass = 0;
    LayerMask layer = 0, collidesWith = 0;
    bool operator==(const Traits&) const = default;
  };

  // Joins `world` for its lifetime, if there is one.
  Hull(std::vector<Part> parts, Traits traits, btDynamicsWorld* world);
  Hull(const Hull&) = delete;
  ~Hull();

  bool Matches(const std::vector<Part>& parts, Traits traits) const {
    return traits == _traits && parts == _parts;
  }
  bool IsDynamic() const { return _traits.mass > 0; }
  btRigidBody& Body() const { return *_body; }

  void Place(const SceneObject& object);
  std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const;
  // Whether the two touch or pass into each other.
  bool Overlaps(const Hull& other) const;

  struct Bounds {
    btTransform pose{btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0)};  // Which they are for; none to begin with.
    btVector3 min, max;
  };
  // A box round the hull as its body stands now.
  const Bounds& CurrentBounds() const;

 private:
  void WakeNeighbours() const;
  void WakeNeighbours(const btVector3& min, const btVector3& max) const;

  std::vector<Part> _parts;
  Traits _traits;
  btDynamicsWorld* _world;
  btTransform _offset = btTransform::getIdentity();  // Of the body in the object's frame.
  std::vector<Part> _bodyParts;                      // The parts in the body's frame.
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  btCompoundShape _compound{false};
  std::unique_ptr<btRigidBody> _body;
  btVector3 _boundingCenter;  // Of a sphere round the parts, in the hull's own frame.
  float _boundingRadius = 0;
  mutable Bounds _bounds;
};

class Actor {
 public:
  explicit Actor(SceneObject& sceneObject) : object(sceneObject) {}

  SceneObject& object;
  std::vector<Collider*> colliders;
  RigidBody* body = nullptr;
  std::unique_ptr<Hull> solid, trigger;
  // What the trigger held after the last step.
  std::vector<Ref<SceneObject>> inside;

  bool IsDynamic() const { return solid && solid->IsDynamic(); }
  // Brings the hulls up to date with the scene. Cheap when nothing that they depend on has changed.
  void Refresh(btDynamicsWorld& world);
  // Before and after a step: the body's fields go to Bullet, and its motion comes back.
  void PushMotion();
  void PullMotion();

 private:
  // What a script may set of a body between steps.
  struct Motion {
    Vec3 velocity, angularVelocity, gravity;
    float friction;
    Constraints constraints;
    bool operator==(const Motion&) const = default;
  };
  static Motion MotionOf(const RigidBody& body) {
    return {body.velocity, body.angularVelocity, body.gravity, body.friction, body.constraints};
  }

  // A collider's fields, as the hulls were last made from them.
  struct Seen {
    const Collider* collider;
    Collider::Shape shape;
    Vec3 center, halfExtents;
    bool isTrigger;
    bool operator==(const Seen&) const = default;
  };

  bool Reshape(std::unique_ptr<Hull>& hull, bool triggers, Hull::Traits traits, btDynamicsWorld* world);
  bool AsSeen(const Hull::Traits& traits) const;

  Mat4 _placedAt{0};
  std::vector<Hull::Part> _parts;  // Kept between calls for its memory.
  std::vector<Seen> _seen;
  Hull::Traits _seenTraits;
  std::optional<uint64_t> _seenPose;
  std::optional<Motion> _pulled;  // As the last step left it.
};

}  // namespace kesto
