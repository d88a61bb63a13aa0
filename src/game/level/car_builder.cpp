#include "game/level/car_builder.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/art/art.h"
#include "game/cars/car_controller.h"
#include "game/level/layout.h"

namespace kesto::tow {
namespace {

using namespace layout;

// The drive loop moves a car along the lane. The physics only lets it rise, sink and pitch on two round
// "axles", under a gravity strong enough to keep it on a ramp that it backs down at full speed.
void AddPhysics(SceneObject& car) {
  for (const float z : {-kAxleOffset, kAxleOffset}) car.Add<SphereCollider>(kCarClearance, Vec3(0, 0, z));
  car.Add<BoxCollider>(Vec3(kCarWidth, 2.1f, kCarLength), Vec3(0, 0.75f, 0));
  auto& body = car.Add<RigidBody>();
  body.friction = 0;
  body.collidesWith = MaskOf(kSlotLayer) | MaskOf(kCarLayer);
  body.gravity = kDown * 1200.f;
  body.constraints = {.position = {true, false, true}, .rotation = {false, true, true}};
}

// The low rays see what stands on the same floor; the high ones what stands beyond the foot of a slope.
// The two that look down stop a car in the middle of the last slot before an edge.
void AddRayPoints(CarController& car) {
  SceneObject& object = car.Object();
  car.rayPointF = object.AddChild("F", {0, -0.5f, 2.9f});
  car.rayPointFUp = object.AddChild("FUp", {0, 2.1f, 3.9f});
  car.rayPointB = object.AddChild("B", {0, -0.5f, -2.85f});
  car.rayPointBUp = object.AddChild("BUp", {0, 1.4f, -2.85f});
  car.rayPointD = object.AddChild("D", {1.5f, 1.4f, -5});
  // High enough not to see the lower deck from the upper one.
  car.rayPointFD = object.AddChild("FD", {1.5f, 2.2f, 5.2f});
  car.containerLayer = MaskOf(kSlotLayer);
  car.carLayer = MaskOf(kCarLayer) | MaskOf(kObstacleLayer);
}

void AddAnimator(CarController& car) {
  const auto pitch = [&car](float degrees) { car.carMesh->Object().SetLocalEuler({degrees, 0, 0}); };
  const auto rock = [pitch](float t) {
    pitch(7 * std::sin(t * 4 * std::numbers::pi_v<float>) * (1 - t) * (1 - t));
  };
  auto& animator = car.Object().AddChild("Animator").Add<Animator>();
  animator.AddParameter("Idle", Animator::ParameterKind::Bool);
  animator.AddState({.name = "Level"});
  animator.AddState({.name = "CarShake", .seconds = 0.55f, .pose = rock});
  animator.AddTransition({.from = "CarShake", .to = "Level", .afterClip = true});
}

}  // namespace

CarController& AddCar(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.layer = kCarLayer;
  object.InterpolateBetweenSteps();
  AddPhysics(object);
  auto& car = object.Add<CarController>();
  car.smokeParticle = art::AddExhaust(object);
  AddRayPoints(car);
  AddAnimator(car);
  return car;
}

}  // namespace kesto::tow
