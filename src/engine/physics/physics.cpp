/*
 * Runs colliders and rigid bodies through Bullet and tells behaviours what the triggers hold. Both
 * attach themselves when enabled and are grouped into one Actor per scene object, which goes once
 * it has neither. In the physics phase, Step refreshes the hulls, simulates if a body is dynamic,
 * copies the motion back, and compares each trigger's contents with those of the step before.
 * Handlers run last, from a finished list, so what they attach or detach cannot disturb a walk
 * over the actors. Raycast uses the same actors and refreshes those it tests.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <LinearMath/btQuickprof.h>

#include "engine/physics/actor.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"

namespace kesto {
namespace {

constexpr int kSubsteps = 4;

// Held as Refs because an earlier handler may have destroyed either object by the time this event
// is told.
struct TriggerEvent {
  void (Behaviour::*handler)(SceneObject&);
  Ref<SceneObject> trigger, other;
};

void Tell(const Ref<SceneObject>& listener, const Ref<SceneObject>& about, const TriggerEvent& event) {
  // A handler may add behaviours, or destroy either object.
  for (size_t i = 0; listener && about && i < listener->Behaviours().size(); ++i) {
    Behaviour& behaviour = *listener->Behaviours()[i];
    if (behaviour.IsAwake()) Guarded([&] { (behaviour.*event.handler)(*about); });
  }
}

bool Contains(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

// Bullet's default pools take 4 MiB. A pool that runs dry falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

// Tests spheres and boxes by formula. Bullet's own choice for them is an iterative search, which is several
// times slower.
class Dispatcher : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
    // The algorithm takes the sphere first, so the function registered for box and sphere has to
    // swap them.
    _boxSphere.m_swapped = true;
    Use(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, _sphereBox);
    Use(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, _boxSphere);
    Use(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, _boxBox);
  }

 private:
  void Use(int firstShape, int secondShape, btCollisionAlgorithmCreateFunc& algorithm) {
    registerCollisionCreateFunc(firstShape, secondShape, &algorithm);
    registerClosestPointsCreateFunc(firstShape, secondShape, &algorithm);
  }

  btSphereBoxCollisionAlgorithm::CreateFunc _sphereBox, _boxSphere;
  btBoxBoxCollisionAlgorithm::CreateFunc _boxBox;
};

}  // namespace

struct PhysicsWorld::State {
  // Order matters here. The world comes after the parts it points to, and the actors after the
  // world, so that they are destroyed first and their hulls can still remove their bodies from it.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  Dispatcher dispatcher{configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // In the order they joined, which is the order of everything the physics does.
  std::vector<std::unique_ptr<Actor>> actors;

  // Finds the object's actor or appends a new one. The reference outlasts growth of the list,
  // since each actor has its own allocation.
  Actor& ActorOf(SceneObject& object) {
    for (const auto& actor : actors) {
      if (&actor->object == &object) return *actor;
    }
    return *actors.emplace_back(std::make_unique<Actor>(object));
  }

  void DropEmptyActors() {
    std::erase_if(actors, [](const auto& actor) { return actor->colliders.empty() && !actor->body; });
  }

  // The solid hulls where they stand, gathered once for all the triggers of a step.
  struct Solid {
    const Actor* actor;
    // Has a RigidBody, even a kinematic one or one at rest.
    bool moves;
    btVector3 min, max;
  };
  // Holds plain pointers to actors, so it is good only until an actor is dropped; UpdateTriggers
  // refills it before use.
  std::vector<Solid> solids;

  void GatherSolids() {
    solids.clear();
    for (const auto& actor : actors) {
      if (!actor->solid) continue;
      const Hull::Bounds& bounds = actor->solid->CurrentBounds();
      solids.push_back({actor.get(), actor->body != nullptr, bounds.min, bounds.max});
    }
  }

  std::vector<Ref<SceneObject>> Contents(const Actor& volume) const {
    std::vector<Ref<SceneObject>> contents;
    if (!volume.trigger) return contents;
    const Hull::Bounds& bounds = volume.trigger->CurrentBounds();
    for (const Solid& other : solids) {
      // Skips the object's own solid hull, and pairs in which neither object has a RigidBody: a
      // wall standing in a fixed trigger is not reported.
      if (other.actor == &volume || (!other.moves && !volume.body)) continue;
      if (!TestAabbAgainstAabb2(bounds.min, bounds.max, other.min, other.max)) continue;
      if (volume.trigger->Overlaps(*other.actor->solid)) contents.push_back(other.actor->object);
    }
    return contents;
  }

  // Only records events. If a trigger held A and B and now holds B and C, the result is exit A,
  // stay B, enter C, stay C.
  std::vector<TriggerEvent> UpdateTriggers() {
    GatherSolids();
    std::vector<TriggerEvent> exits, presences;
    for (const auto& volume : actors) {
      std::vector<Ref<SceneObject>> contents = Contents(*volume);
      for (const auto& other : volume->inside) {
        if (!Contains(contents, other)) exits.push_back({&Behaviour::OnTriggerExit, volume->object, other});
      }
      for (const auto& other : contents) {
        if (!Contains(volume->inside, other)) {
          presences.push_back({&Behaviour::OnTriggerEnter, volume->object, other});
        }
        presences.push_back({&Behaviour::OnTriggerStay, volume->object, other});
      }
      volume->inside = std::move(contents);
    }
    // The exits of all triggers go before any enter or stay, so an object that passes from one
    // trigger to another leaves the first before it enters the second.
    exits.insert(exits.end(), presences.begin(), presences.end());
    return exits;
  }
};

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {
  // Bullet reads the clock at every stage of a step, for a profiler that nothing here looks at.
  btSetCustomEnterProfileZoneFunc([](const char*) {});
  btSetCustomLeaveProfileZoneFunc([] {});
  // Bodies that a script moves into a slope must come out within the step, without gaining speed from it.
  btContactSolverInfo& solver = _state->world.getSolverInfo();
  solver.m_numIterations = 20;
  // Asks for the whole overlap to be corrected in one substep, not a share of it.
  solver.m_erp2 = 1;
  solver.m_splitImpulse = true;
  // Bullet counts overlap as negative, so 0 puts every overlap beyond the slop under split
  // impulse, which keeps the correction out of the body's velocity.
  solver.m_splitImpulsePenetrationThreshold = 0;
  solver.m_splitImpulseTurnErp = 1;
  // Without some slack, resting bodies jitter.
  solver.m_linearSlop = 0.02f;
  // Bullet now updates the boxes of active bodies only, which is why Hull::Place updates its own.
  _state->world.setForceUpdateAllAabbs(false);
  // How long a body stands still before it sleeps. Anything that would move it wakes it.
  gDeactivationTime = 0.5f;
  App().During(Phase::Physics).Add(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const auto& actor : _state->actors) {
    if (!(layers & MaskOf(actor->object.layer)) || actor->colliders.empty()) continue;
    // Objects may have moved since the last step, and the ray must meet them where they are now.
    actor->Refresh(_state->world);
    if (!actor->solid) continue;
    // The best distance so far becomes the limit: after a hit at 5, one at 7 is refused, while
    // another at exactly 5 replaces it.
    if (auto hit = actor->solid->Cast(ray, nearest ? nearest->distance : maxDistance)) {
      hit->object = &actor->object;
      nearest = hit;
    }
  }
  return nearest;
}

void PhysicsWorld::Step() {
  for (const auto& actor : _state->actors) {
    actor->Refresh(_state->world);
    actor->PushMotion();
  }
  if (std::ranges::any_of(_state->actors, &Actor::IsDynamic)) {
    // With 0 as the maximum of substeps, Bullet advances by exactly the time given, without
    // interpolation, so the passes add up to one fixed step.
    for (int i = 0; i < kSubsteps; ++i) _state->world.stepSimulation(Clock::kFixedStep / kSubsteps, 0);
    for (const auto& actor : _state->actors) actor->PullMotion();
  }
  for (const TriggerEvent& event : _state->UpdateTriggers()) {
    Tell(event.trigger, event.other, event);
    Tell(event.other, event.trigger, event);
  }
}

void PhysicsWorld::Attach(Collider& collider) {
  _state->ActorOf(collider.Object()).colliders.push_back(&collider);
}

void PhysicsWorld::Detach(Collider& collider) {
  // The hull keeps the collider's shape until the next Refresh sees that the list has changed.
  std::erase(_state->ActorOf(collider.Object()).colliders, &collider);
  _state->DropEmptyActors();
}

void PhysicsWorld::Attach(RigidBody& body) { _state->ActorOf(body.Object()).body = &body; }

void PhysicsWorld::Detach(RigidBody& body) {
  // If colliders remain, the next Refresh finds no mass and rebuilds the solid hull as one that
  // only Place moves.
  _state->ActorOf(body.Object()).body = nullptr;
  _state->DropEmptyActors();
}

void Collider::OnEnable() { Physics().Attach(*this); }
void Collider::OnDisable() { Physics().Detach(*this); }
void RigidBody::OnEnable() { Physics().Attach(*this); }
void RigidBody::OnDisable() { Physics().Detach(*this); }

PhysicsWorld& Physics() { return SystemOfRun<PhysicsWorld>(); }

}  // namespace kesto
