/*
 * Builds wheel meshes and turns them to match the vehicle's motion. AddAxle hangs one mesh holding
 * both wheels under the vehicle and attaches a behaviour that measures, in each late update, how
 * far the axle moved along the vehicle's forward direction. That distance divided by the radius
 * gives the turn.
 */
#include "game/art/cars/wheels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/drawable.h"
#include "game/art/palette.h"
#include "game/art/shapes.h"

namespace kesto::tow::art {
namespace {

constexpr int kWheelSides = 12;
// Per frame, in radians. Any faster, and the spokes would seem to turn backwards.
constexpr float kFastestTurn = 0.65f;
// A settling car trembles by less than this.
constexpr float kSmallestRoll = 0.005f;

class RollingAxle : public Behaviour {
 public:
  explicit RollingAxle(float radius) : _radius(radius) {}

 private:
  void OnStart() override { _lastPosition = Object().DrawMatrix()[3]; }

  void OnLateUpdate() override {
    const Vec3 position = Object().DrawMatrix()[3];
    // The parent's forward is used because the axle's own forward turns with the wheels.
    const float rolled = glm::dot(position - _lastPosition, Object().Parent()->Forward());
    // Stored before the early return, so a skipped tremble is dropped and not saved up for a later
    // frame.
    _lastPosition = position;
    if (std::abs(rolled) < kSmallestRoll) return;
    // With radius 0.72, a move of 0.9 asks for 1.25 radians but gets 0.65, about 37 degrees. The
    // crossed bars look the same every 90 degrees, so a step must stay below 45.
    _degrees =
        std::fmod(_degrees + glm::degrees(std::clamp(rolled / _radius, -kFastestTurn, kFastestTurn)), 360.f);
    Object().SetLocalEuler({_degrees, 0, 0});
  }

  float _radius;
  float _degrees = 0;
  Vec3 _lastPosition{0};
};

}  // namespace

void AddWheel(MeshBuilder& mesh, float radius, float width) {
  const float face = width / 2;
  mesh.At(Vec3(0), {0, 0, -90}, [&] {
    mesh.Colored(kRubber).Lathe(
        Vec3(0), {{0, -face}, {radius, -face}, {radius, face - 0.14f}, {radius * 0.8f, face}, {0, face}},
        kWheelSides);
    mesh.Colored(kChrome).Patch(EllipseOutline({0, 0}, Vec2(radius * 0.56f), kWheelSides), face + 0.02f);
    mesh.Colored(kTrim);
    for (const float turn : {0, 90}) {
      mesh.At(Vec3(0), {0, turn, 0}, [&] {
        mesh.Patch(RectangleOutline({0, 0}, Vec2(0.8f, 0.17f) * radius), face + 0.04f);
      });
    }
  });
}

void AddAxle(SceneObject& vehicle, const Axle& axle) {
  // The key leaves out z, which only affects where the mesh is placed.
  const MeshPtr wheels = SharedMesh(
      fmt::format("axle {} {} {}", axle.radius, axle.width, axle.reach), [axle](MeshBuilder& mesh) {
        mesh.Mirrored([&] {
          mesh.At({axle.reach - axle.width / 2, 0, 0}, [&] { AddWheel(mesh, axle.radius, axle.width); });
        });
      });
  AddMesh(vehicle, "Axle", wheels, {}, {0, axle.radius, axle.z}).Object().Add<RollingAxle>(axle.radius);
}

}  // namespace kesto::tow::art
