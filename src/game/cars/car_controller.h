#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/cars/car_skin_process.h"
#include "game/level/level_data.h"

namespace kesto {
class Animator;
class ParticleSystem;
class RigidBody;
}  // namespace kesto

namespace kesto::tow {

class TowContainer;

// One car. It takes its skin and colour as it wakes. Given a target, it drives along z in fixed steps until
// it arrives, meets another car or runs out of floor; the physics only keeps it on the floor.
// A disabled car cannot be selected.
class CarController : public Behaviour {
 public:
  // The slot it drives to; empty while it stands.
  Ref<TowContainer> targetTow;
  Ref<RigidBody> rb;
  Vec3 targetPosition{0};
  // Front, upper front, back, upper back, over the floor behind, over the floor ahead.
  Ref<SceneObject> rayPointF, rayPointFUp, rayPointB, rayPointBUp, rayPointD, rayPointFD;
  LayerMask containerLayer = 0, carLayer = 0;
  // By colour index.
  std::vector<Material> materials, outlineMaterials;
  Ref<MeshRenderer> carMesh;
  // The colour is `materialIndex` and `CarColor` as they are set, and not dealt.
  bool isCarColorAssignment = false;
  int materialIndex = 0;
  bool thisEnabled = false;
  bool crashCar = false;
  // Among the special skins.
  int _skinID = 0;
  Ref<ParticleSystem> smokeParticle;
  // 1 after a drive step, 0 while it stands.
  float Speed = 0;
  // Units per second. A step must not pass over the stretch in which the car counts as arrived.
  float speed = 25;
  std::optional<std::string> CarColor;
  std::vector<std::string> colors{kColorNames.begin(), kColorNames.end()};

  // Driving, or sent and about to.
  bool IsMoving() const { return Speed > 0.1f || targetTow; }

  // Slides it to a point, where the physics takes it over. `iss` has no effect.
  void MoveTarget(Vec3 point, bool iss, float seconds);
  void ChangeOutline(bool outlined);
  // Fixes it to a slot that is about to move, or with no parent lets it go.
  void FreezeCar(bool isKinematic, SceneObject* parent);
  void FreezePosition(bool frozen);
  void IsKinematic(bool isKinematic);
  void PassiveCar(bool enabled) { SetEnabled(enabled); }
  // For the queue, which moves it by tweens: the animator's flag and the smoke.
  void ShowRolling(bool rolling);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void SpawnBody();
  void TakeColor();
  Routine DriveLoop();
  void CarMover();
  void Stand();
  void DirectionBreakController();
  void AimAt(Vec3 point);
  void Stop();

  std::optional<CarSkinProcess> _carSkinProcess;
  int _direction = 0;
  Ref<Animator> _animator;
};

}  // namespace kesto::tow
