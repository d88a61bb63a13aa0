#include "engine/physics/actor.h"

#include <algorithm>
#include <cmath>

namespace kesto {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform Translation(Vec3 offset) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(offset)); }
Vec3 FreeAxes(glm::bvec3 frozen) { return Vec3(1) - Vec3(frozen); }

// Slower than this, in metres or radians a second, a body is at rest.
constexpr float kRestingSpeed = 0.02f;

std::unique_ptr<btCollisionShape> MakeShape(const Hull::Part& part) {
  const Vec3 half = part.halfExtents;
  if (part.shape == Collider::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(half));
  return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
}

// A part where it stands.
struct Placed {
  Collider::Shape shape;
  btVector3 center;
  btMatrix3x3 axes;  // Its columns.
  btVector3 half;

  float Radius() const { return std::max({half.x(), half.y(), half.z()}); }
};

Placed PlacedPart(const btTransform& pose, const Hull::Part& part) {
  return Placed{part.shape, pose(ToBullet(part.center)), pose.getBasis(), ToBullet(part.halfExtents)};
}

bool SphereMeetsBox(const Placed& sphere, const Placed& box) {
  const btVector3 local = box.axes.transpose() * (sphere.center - box.center);
  btVector3 nearest = local;
  for (int axis = 0; axis < 3; ++axis)
    nearest[axis] = std::clamp(local[axis], -box.half[axis], box.half[axis]);
  return (local - nearest).length2() <= sphere.Radius() * sphere.Radius();
}

// By separating axes: the faces of either box, and the edges of one crossed with those of the other.
bool BoxesMeet(const Placed& a, const Placed& b) {
  // Keeps edges that are nearly parallel from making an axis of nothing.
  constexpr float kEpsilon = 1e-6f;
  btMatrix3x3 r, absolute;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = a.axes.getColumn(i).dot(b.axes.getColumn(j));
      absolute[i][j] = std::abs(r[i][j]) + kEpsilon;
    }
  }
  const btVector3 offset = b.center - a.center;
  const btVector3 t(offset.dot(a.axes.getColumn(0)), offset.dot(a.axes.getColumn(1)),
                    offset.dot(a.axes.getColumn(2)));
  for (int i = 0; i < 3; ++i) {
    const float reach = b.half[0] * absolute[i][0] + b.half[1] * absolute[i][1] + b.half[2] * absolute[i][2];
    if (std::abs(t[i]) > a.half[i] + reach) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float reach = a.half[0] * absolute[0][j] + a.half[1] * absolute[1][j] + a.half[2] * absolute[2][j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > reach + b.half[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float reachA = a.half[i1] * absolute[i2][j] + a.half[i2] * absolute[i1][j];
      const float reachB = b.half[j1] * absolute[i][j2] + b.half[j2] * absolute[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reachA + reachB) return false;
    }
  }
  return true;
}

bool PartsMeet(const Placed& a, const Placed& b) {
  using enum Collider::Shape;
  if (a.shape == Sphere && b.shape == Sphere) {
    const float reach = a.Radius() + b.Radius();
    return (a.center - b.center).length2() <= reach * reach;
  }
  if (a.shape == Sphere) return SphereMeetsBox(a, b);
  if (b.shape == Sphere) return SphereMeetsBox(b, a);
  return BoxesMeet(a, b);
}

// Where a ray from outside first meets the part; a ray that begins inside does not meet it.
std::optional<float> EntryDistance(const Placed& part, const btVector3& origin, const btVector3& direction,
                                   btVector3& normal) {
  const btVector3 offset = origin - part.center;
  if (part.shape == Collider::Shape::Sphere) {
    const float radius = part.Radius(), along = offset.dot(direction);
    const float outside = offset.length2() - radius * radius, reach = along * along - outside;
    if (outside < 0 || along > 0 || reach < 0) return std::nullopt;
    const float distance = -along - std::sqrt(reach);
    normal = (offset + direction * distance) / radius;
    return distance;
  }
  // By slabs, in the box's own axes.
  const btVector3 from = part.axes.transpose() * offset, heading = part.axes.transpose() * direction;
  float enter = -kUnlimited, leave = kUnlimited;
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = part.half[axis];
    if (heading[axis] == 0) {
      if (std::abs(from[axis]) > half) return std::nullopt;
      continue;
    }
    float near = (-half - from[axis]) / heading[axis], far = (half - from[axis]) / heading[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      face = axis;
    }
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  if (face < 0 || enter < 0) return std::nullopt;
  normal = part.axes.getColumn(face) * (heading[face] > 0 ? -1.f : 1.f);
  return enter;
}

}  // namespace

Hull::Hull(std::vector<Part> parts, Traits traits, btDynamicsWorld* world)
    : _parts(std::move(parts)), _traits(traits), _world(world), _bodyParts(_parts) {
  for (const Part& part : _parts) _shapes.push_back(MakeShape(part));
  const float mass = traits.mass;
  btCollisionShape* shape = &_compound;
  btVector3 inertia(mass, mass, mass);
  if (_parts.size() == 1 && mass == 0) {
    // A compound round a lone shape doubles the cost of each of its contacts. One part that only Place
    // moves needs none, and its body stands where the part does.
    shape = _shapes[0].get();
    _offset = Translation(_parts[0].center);
    _bodyParts[0].center = Vec3(0);
  } else {
    for (size_t i = 0; i < _parts.size(); ++i)
      _compound.addChildShape(Translation(_parts[i].center), _shapes[i].get());
    if (!_parts.empty()) _compound.calculateLocalInertia(mass, inertia);
  }
  shape->getBoundingSphere(_boundingCenter, _boundingRadius);
  _body = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
  // A body at rest sleeps, and costs nothing, until something wakes it: a push of its own, a body that
  // meets it, or a hull that moves, comes or goes beside it. Only rest, not a slow roll, counts.
  if (IsDynamic()) _body->setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  // Bullet multiplies the two frictions of a contact, so this leaves it to the moving body.
  _body->setFriction(1);
  if (!_world) return;
  _world->addRigidBody(_body.get(), traits.layer, traits.collidesWith);
  WakeNeighbours();
}

Hull::~Hull() {
  if (!_world) return;
  WakeNeighbours();
  _world->removeRigidBody(_body.get());
}

void Hull::Place(const SceneObject& object) {
  const Quat turn = glm::normalize(object.Rotation());
  _body->setCenterOfMassTransform(
      btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(object.Position())) * _offset);
  if (!_world) return;
  const btBroadphaseProxy& proxy = *_body->getBroadphaseHandle();
  btVector3 min = proxy.m_aabbMin, max = proxy.m_aabbMax;
  _world->updateSingleAabb(_body.get());
  // Where it was and where it is.
  min.setMin(proxy.m_aabbMin);
  max.setMax(proxy.m_aabbMax);
  WakeNeighbours(min, max);
}

void Hull::WakeNeighbours() const {
  const btBroadphaseProxy& proxy = *_body->getBroadphaseHandle();
  WakeNeighbours(proxy.m_aabbMin, proxy.m_aabbMax);
}

// The dynamic bodies in the box, and this one if it is dynamic.
void Hull::WakeNeighbours(const btVector3& min, const btVector3& max) const {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!object->isStaticOrKinematicObject()) object->activate(true);
      return true;
    }
  } waker;
  if (IsDynamic()) _body->activate(true);
  _world->getBroadphase()->aabbTest(min, max, waker);
}

std::optional<RaycastHit> Hull::Cast(const Ray& ray, float maxDistance) const {
  const btVector3 origin = ToBullet(ray.origin), direction = ToBullet(ray.direction);
  const btVector3 toCenter = _body->getWorldTransform()(_boundingCenter) - origin;
  const float along = toCenter.dot(direction);
  if (along + _boundingRadius < 0 || along - _boundingRadius > maxDistance ||
      (toCenter - direction * along).length2() > _boundingRadius * _boundingRadius)
    return std::nullopt;

  std::optional<RaycastHit> nearest;
  btVector3 normal;
  for (const Part& part : _bodyParts) {
    const auto distance =
        EntryDistance(PlacedPart(_body->getWorldTransform(), part), origin, direction, normal);
    if (!distance || *distance > (nearest ? nearest->distance : maxDistance)) continue;
    nearest = RaycastHit{.point = FromBullet(origin + direction * *distance),
                         .normal = FromBullet(normal),
                         .distance = *distance};
  }
  return nearest;
}

// Bullet's own test builds a collision algorithm for each pair of parts, which costs far more than this.
bool Hull::Overlaps(const Hull& other) const {
  const Bounds& mine = CurrentBounds();
  const Bounds& theirs = other.CurrentBounds();
  if (!TestAabbAgainstAabb2(mine.min, mine.max, theirs.min, theirs.max)) return false;
  const btTransform &pose = _body->getWorldTransform(), &otherPose = other._body->getWorldTransform();
  for (const Part& part : _bodyParts) {
    const Placed placed = PlacedPart(pose, part);
    for (const Part& otherPart : other._bodyParts) {
      if (PartsMeet(placed, PlacedPart(otherPose, otherPart))) return true;
    }
  }
  return false;
}

// Each test of a step asks for them, and a dynamic body is moved by Bullet without a word to the hull.
const Hull::Bounds& Hull::CurrentBounds() const {
  const btTransform& pose = _body->getWorldTransform();
  if (!(_bounds.pose == pose)) {
    _bounds.pose = pose;
    _body->getAabb(_bounds.min, _bounds.max);
  }
  return _bounds;
}

void Actor::Refresh(btDynamicsWorld& world) {
  const Hull::Traits traits{.mass = body && !body->isKinematic ? body->mass : 0,
                            .layer = MaskOf(object.layer),
                            .collidesWith = body ? body->collidesWith : kAllLayers};
  if (AsSeen(traits)) return;
  const bool newSolid = Reshape(solid, false, traits, &world);
  const bool newTrigger = Reshape(trigger, true, {}, nullptr);
  const Mat4& pose = object.WorldMatrix();
  _seenPose = object.PoseVersion();
  _seenTraits = traits;
  _seen.clear();
  for (const Collider* collider : colliders)
    _seen.push_back(
        {collider, collider->GetShape(), collider->center, collider->HalfExtents(), collider->isTrigger});
  if (!newSolid && !newTrigger && _placedAt == pose) return;
  _placedAt = pose;
  if (solid) solid->Place(object);
  if (trigger) trigger->Place(object);
}

// Without a look at the scale or the pose, which are what make the hulls dear to check.
bool Actor::AsSeen(const Hull::Traits& traits) const {
  if (_seenPose != object.PoseVersion() || traits != _seenTraits || colliders.size() != _seen.size())
    return false;
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Collider& collider = *colliders[i];
    const Seen& seen = _seen[i];
    if (seen.collider != &collider || seen.center != collider.center ||
        seen.isTrigger != collider.isTrigger || seen.shape != collider.GetShape() ||
        seen.halfExtents != collider.HalfExtents())
      return false;
  }
  return true;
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
  const Motion motion = MotionOf(*body);
  if (motion != _pulled) simulated.activate(true);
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
  _pulled = MotionOf(*body);
  _placedAt = object.WorldMatrix();
  // Only the pose has changed since the step began, and the hulls follow it.
  _seenPose = object.PoseVersion();
  if (trigger) trigger->Place(object);
}

}  // namespace kesto
