#include "engine/physics/actor.h"

#include <algorithm>

namespace kesto {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform Translation(Vec3 offset) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(offset)); }
Vec3 FreeAxes(glm::bvec3 frozen) { return Vec3(1) - Vec3(frozen); }

std::unique_ptr<btCollisionShape> MakeShape(const Hull::Part& part) {
  const Vec3 half = part.halfExtents;
  if (part.shape == Collider::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(half));
  return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
}

struct AnyContact : btCollisionWorld::ContactResultCallback {
  bool found = false;

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    found |= point.getDistance() <= 0;
    return 0;
  }
};

}  // namespace

Hull::Hull(std::vector<Part> parts, Traits traits, btDynamicsWorld* world)
    : _parts(std::move(parts)), _traits(traits), _world(world) {
  for (const Part& part : _parts) {
    _compound.addChildShape(Translation(part.center), _shapes.emplace_back(MakeShape(part)).get());
  }
  const float mass = traits.mass;
  btVector3 inertia(mass, mass, mass);
  if (!_parts.empty()) _compound.calculateLocalInertia(mass, inertia);
  _body = std::make_unique<btRigidBody>(mass, nullptr, &_compound, inertia);
  if (IsDynamic()) _body->setActivationState(DISABLE_DEACTIVATION);
  // Bullet multiplies the two frictions of a contact, so this leaves it to the moving body.
  _body->setFriction(1);
  if (_world) _world->addRigidBody(_body.get(), traits.layer, traits.collidesWith);
}

Hull::~Hull() {
  if (_world) _world->removeRigidBody(_body.get());
}

void Hull::Place(const SceneObject& object) {
  const Quat turn = glm::normalize(object.Rotation());
  _body->setCenterOfMassTransform(
      btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(object.Position())));
  if (_world) _world->updateSingleAabb(_body.get());
}

std::optional<RaycastHit> Hull::Cast(const Ray& ray, float maxDistance) const {
  // Bullet's precision falls with a ray's length, so it gets only the stretch that passes this hull.
  btVector3 center;
  btScalar radius;
  _compound.getBoundingSphere(center, radius);
  radius += 0.1f;
  const btVector3 origin = ToBullet(ray.origin), direction = ToBullet(ray.direction);
  const btVector3 toCenter = _body->getWorldTransform()(center) - origin;
  const float along = toCenter.dot(direction);
  const float begin = std::max(0.f, along - radius), end = std::min(maxDistance, along + radius);
  if (begin >= end || (toCenter - direction * along).length2() > radius * radius) return std::nullopt;

  const btVector3 from = origin + direction * begin, to = origin + direction * end;
  btCollisionWorld::ClosestRayResultCallback hit(from, to);
  btCollisionWorld::rayTestSingle(Translation(FromBullet(from)), Translation(FromBullet(to)), _body.get(),
                                  &_compound, _body->getWorldTransform(), hit);
  if (!hit.hasHit()) return std::nullopt;
  return RaycastHit{.point = FromBullet(hit.m_hitPointWorld),
                    .normal = FromBullet(hit.m_hitNormalWorld),
                    .distance = Lerp(begin, end, hit.m_closestHitFraction)};
}

bool Hull::Overlaps(const Hull& other, btCollisionWorld& world) const {
  btVector3 min, max, otherMin, otherMax;
  _body->getAabb(min, max);
  other._body->getAabb(otherMin, otherMax);
  if (!TestAabbAgainstAabb2(min, max, otherMin, otherMax)) return false;
  if (HoldsCenterOf(other)) return true;  // The usual case, and far cheaper to tell.
  AnyContact contact;
  world.contactPairTest(_body.get(), other._body.get(), contact);
  return contact.found;
}

bool Hull::HoldsCenterOf(const Hull& other) const {
  if (other._parts.empty()) return false;
  const btVector3 center = other._body->getWorldTransform()(ToBullet(other._parts.front().center));
  const Vec3 point = FromBullet(_body->getWorldTransform().invXform(center));
  return std::ranges::any_of(_parts, [&](const Part& part) {
    return part.shape == Collider::Shape::Box &&
           glm::all(glm::lessThan(glm::abs(point - part.center), part.halfExtents));
  });
}

void Actor::Refresh(btDynamicsWorld& world) {
  const Hull::Traits traits{.mass = body && !body->isKinematic ? body->mass : 0,
                            .layer = MaskOf(object.layer),
                            .collidesWith = body ? body->collidesWith : kAllLayers};
  const bool newSolid = Reshape(solid, false, traits, &world);
  const bool newTrigger = Reshape(trigger, true, {}, nullptr);
  if (!newSolid && !newTrigger && _placedAt == object.WorldMatrix()) return;
  _placedAt = object.WorldMatrix();
  if (solid) solid->Place(object);
  if (trigger) trigger->Place(object);
}

bool Actor::Reshape(std::unique_ptr<Hull>& hull, bool triggers, Hull::Traits traits, btDynamicsWorld* world) {
  _parts.clear();
  for (const Collider* collider : colliders) {
    if (collider->isTrigger != triggers) continue;
    const Vec3 scale = object.WorldScale();
    _parts.push_back(
        {collider->GetShape(), collider->center * scale, glm::abs(collider->HalfExtents() * scale)});
  }
  if (_parts.empty() && traits.mass <= 0) {
    hull.reset();
    return false;
  }
  if (hull && hull->Matches(_parts, traits)) return false;
  hull = std::make_unique<Hull>(_parts, traits, world);
  return true;
}

void Actor::PushMotion() {
  if (!IsDynamic()) {
    if (body) body->velocity = body->angularVelocity = Vec3(0);
    return;
  }
  const Vec3 moves = FreeAxes(body->constraints.position), turns = FreeAxes(body->constraints.rotation);
  btRigidBody& simulated = solid->Body();
  simulated.setLinearFactor(ToBullet(moves));
  simulated.setAngularFactor(ToBullet(turns));
  simulated.setLinearVelocity(ToBullet(body->velocity * moves));
  simulated.setAngularVelocity(ToBullet(glm::radians(body->angularVelocity) * turns));
  simulated.setGravity(ToBullet(body->gravity));
  simulated.setFriction(body->friction);
}

void Actor::PullMotion() {
  if (!IsDynamic()) return;
  const btRigidBody& simulated = solid->Body();
  const btQuaternion turn = simulated.getOrientation();
  object.SetPosition(FromBullet(simulated.getCenterOfMassPosition()));
  object.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  body->velocity = FromBullet(simulated.getLinearVelocity());
  body->angularVelocity = glm::degrees(FromBullet(simulated.getAngularVelocity()));
  _placedAt = object.WorldMatrix();
  if (trigger) trigger->Place(object);
}

}  // namespace kesto
