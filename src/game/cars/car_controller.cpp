/*
 * Dresses a car as it wakes, then drives it with a routine that runs for as long as the car does
 * its work. Setting targetTow sends the car off. Each pass aims at the slot, moves the car one
 * step and casts rays for other cars and for floor. Arrival or an obstacle clears targetTow, and
 * the next call of CarMover then brings the car to rest in Stand.
 */
#include "game/cars/car_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_graph.h"
#include "game/audio/haptic_manager.h"
#include "game/cars/car_movement.h"
#include "game/framework/stored_index.h"
#include "game/puzzle/level_flow.h"
#include "game/puzzle/puzzle_manager.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {
namespace {

constexpr double kDriveStep = 0.02;
// Counts on either side of the target, so the stretch is 1 unit long. At the default speed of 25 a
// step covers 25 * 0.02 = 0.5 units and cannot jump it; above a speed of 50 it could.
constexpr float kArrivalDistance = 0.5f;

}  // namespace

// The order matters: the skin process must exist before SpawnBody uses it, and TakeColor needs the
// mesh and materials that SpawnBody sets. A crashed car keeps its crash material and takes no
// colour.
void CarController::OnWake() {
  rb = Object().Get<RigidBody>();
  _animator = Object().GetInChildren<Animator>();
  auto& carObject = DataAssets::CarObject::Get();
  if (LevelFlow::InScene().SpecialLevel()) {
    _carSkinProcess.emplace(carObject, _skinID);
    SpawnBody();
    if (!CarColor) CarColor = "Special";
  } else {
    _carSkinProcess.emplace(carObject, crashCar, StoredIndex("CarID", carObject.allSkins.size()));
    if (crashCar) Log::Info("xxx");
    SpawnBody();
    if (!crashCar) TakeColor();
  }
  SetEnabled(thisEnabled);
}

void CarController::SpawnBody() {
  carMesh = _carSkinProcess->Spawn(Object());
  if (crashCar) return;
  const bool special = LevelFlow::InScene().SpecialLevel();
  materials = special ? _carSkinProcess->SpecialMaterials() : _carSkinProcess->Materials();
  outlineMaterials =
      special ? _carSkinProcess->SpecialOutlineMaterials() : _carSkinProcess->OutlineMaterials();
}

void CarController::TakeColor() {
  // With an assigned colour the index is used as it stands, and at() throws if it lies outside the
  // materials. Otherwise the puzzle deals the index, or a random one is drawn when there is no
  // puzzle or no choice of colours.
  if (!isCarColorAssignment) {
    auto* puzzle = Scene().Find<PuzzleManager>();
    const int count = static_cast<int>(materials.size());
    materialIndex = puzzle && count > 1 ? puzzle->GetRandomColorIndex() : Rng().Range(0, count);
    CarColor = colors.at(materialIndex);
  }
  carMesh->material = materials.at(materialIndex);
}

void CarController::OnStart() {
  _animator->SetBool("Idle", true);
  StartRoutine(DriveLoop());
}

void CarController::OnUpdate() {
  if (!targetTow) return;
  AimAt(targetTow->stopPosition);
  // Clearing the flag is what makes Stand play its shake, haptic and smoke stop when the car next
  // comes to rest.
  _animator->SetBool("Idle", false);
}

Routine CarController::DriveLoop() {
  for (;;) {
    // Checked before the first step too: otherwise each new tap would push a stopped car one step on.
    if (targetTow && Speed == 0) DirectionBreakController();
    CarMover();
    // CarMover may just have cleared the target on arrival, so it is tested again before the rays
    // use it.
    if (targetTow) DirectionBreakController();
    co_await Seconds(kDriveStep);
  }
}

void CarController::CarMover() {
  if (!targetTow) return Stand();
  rb->isKinematic = false;
  targetPosition = CarMovement::TargetPosition(Object(), targetTow->stopPosition);
  // If the car is already level with the target, AimAt clears it and sets the direction to 0. The
  // step below then has no length, and the next pass goes to Stand.
  AimAt(targetPosition);
  Vec3 position = Object().Position();
  position.z += Object().Forward().z * speed * _direction * kDriveStep;
  Object().SetPosition(position);
  Speed = 1;
  smokeParticle->Play();
  if (std::abs(position.z - targetPosition.z) < kArrivalDistance) targetTow = nullptr;
}

void CarController::Stand() {
  // Stand runs on every pass without a target; the flag limits these effects to the first pass
  // after a drive.
  if (!_animator->GetBool("Idle")) {
    smokeParticle->Stop();
    _animator->Play("CarShake");
    HapticManager::Instance->TriggerMediumImpact();
    _animator->SetBool("Idle", true);
  }
  Speed = 0;
}

void CarController::AimAt(Vec3 point) {
  const float ahead = point.z - Object().Position().z;
  // Gives the sign of the distance: a car at z 10 with its point at 12 gets 1, with its point at 8
  // it gets -1. Level with the point it gets 0, which also ends the drive.
  _direction = (ahead > 0) - (ahead < 0);
  if (_direction == 0) Stop();
}

// Needs a target. Casts rays only on the side the car is heading for, and does nothing more once
// AimAt has found it level.
void CarController::DirectionBreakController() {
  AimAt(targetTow->stopPosition);
  if (_direction < 0) {
    if (CarMovement::RayBreakBackward(Object(), *rayPointB, *rayPointBUp, carLayer) ||
        !CarMovement::RayBreakDown(*rayPointD, containerLayer)) {
      Stop();
    }
  } else if (_direction > 0) {
    const bool blocked = CarMovement::RayBreakForward(*rayPointF, *rayPointFUp, carLayer);
    if (blocked) Log::Info("xxxx");
    if (blocked || !CarMovement::RayForwardDown(*rayPointFD, containerLayer)) Stop();
  }
}

void CarController::Stop() {
  targetTow = nullptr;
  Speed = 0;
}

void CarController::MoveTarget(Vec3 point, bool /*iss*/, float seconds) {
  TweenMove(Object(), point, seconds).OnComplete({this, [this] { IsKinematic(false); }});
}

void CarController::ChangeOutline(bool outlined) {
  Log::Info("ChangeOutline");
  carMesh->material = (outlined ? outlineMaterials : materials).at(materialIndex);
}

void CarController::FreezeCar(bool isKinematic, SceneObject* parent) {
  // Both must match for the call to be skipped: a car that is already kinematic still has to move
  // over to a new parent.
  if (isKinematic == rb->isKinematic && parent == Object().Parent()) return;
  IsKinematic(isKinematic);
  Object().SetParent(parent);
}

void CarController::FreezePosition(bool frozen) {
  rb->constraints = frozen ? Constraints::FreezeAll() : Constraints();
}

void CarController::IsKinematic(bool isKinematic) { rb->isKinematic = isKinematic; }

void CarController::ShowRolling(bool rolling) {
  if (_animator) _animator->SetBool("Idle", !rolling);
  rolling ? smokeParticle->Play() : smokeParticle->Stop();
}

}  // namespace kesto::tow
