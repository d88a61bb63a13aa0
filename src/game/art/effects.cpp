/*
 * Attaches particle effects to scene objects: smoke that trails from a car, and a pair of confetti
 * cannons. Both use a small shared mesh whose vertices are made to glow. They differ mainly in how
 * they emit, as smoke has a steady rate and confetti a burst.
 */
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "game/art/art.h"
#include "game/art/palette.h"

namespace kesto::tow::art {

ParticleSystem& AddExhaust(SceneObject& car) {
  // Half a turn about y points the pipe's +z at the car's rear.
  SceneObject& pipe = car.AddChild("Exhaust", {0.8f, -0.3f, -2.9f}).SetLocalEuler({0, 180, 0});
  // Gravity is positive here, so the puffs rise while drag slows them.
  return pipe.Add<ParticleSystem>(ParticleSystem::Settings{
      .mesh = SharedMesh("smoke",
                         [](MeshBuilder& mesh) {
                           mesh.Deformed([](Vertex& vertex) { vertex.glow = 0.55f; },
                                         [&] { mesh.Sphere(Vec3(0), Vec3(0.5f), 8); });
                         }),
      .colors = {kWhite, kChrome},
      .rate = 16,
      .lifetime = {0.35f, 0.6f},
      .speed = {4, 7},
      .size = {0.6f, 1.2f},
      .spread = 18,
      .gravity = {0, 2.5f, 0},
      .drag = 2});
}

// The pointers refer to components on new children of `parent`, so they are usable only while
// those children exist.
std::vector<ParticleSystem*> AddConfetti(SceneObject& parent) {
  const ParticleSystem::Settings confetti{
      .mesh = SharedMesh("confetti",
                         [](MeshBuilder& mesh) {
                           mesh.Deformed([](Vertex& vertex) { vertex.glow = 0.7f; },
                                         [&] {
                                           mesh.Box(Vec3(0), {1, 0.06f, 0.6f});
                                         });
                         }),
      .colors = {Color::Hex(0x22D3F5), Color::Hex(0x6BE34A), Color::Hex(0xFF8A24), Color::Hex(0xFF5FAE),
                 kSignalYellow, kWhite},
      .burst = 70,
      .lifetime = {2.2f, 3.4f},
      .speed = {40, 125},
      .size = {0.9f, 1.4f},
      .spread = 26,
      .gravity = {0, -22, 0},
      .drag = 2.2f,
      .spin = 420};
  // One cannon at each side of the picture, leaning inwards.
  std::vector<ParticleSystem*> cannons;
  for (const float side : {-1.f, 1.f}) {
    // In the view's frame the cannons stand at x = 4 - 17 = -13 and 4 + 17 = 21; the view's yaw
    // then carries both into the world.
    const Vec3 position = FromEuler({0, kViewEuler.y, 0}) * Vec3(4 + 17 * side, 0, -12);
    SceneObject& cannon =
        parent.AddChild("Confetti").SetPosition(position).SetEuler({-68, kViewEuler.y - 80 * side, 0});
    cannons.push_back(&cannon.Add<ParticleSystem>(confetti));
  }
  return cannons;
}

}  // namespace kesto::tow::art
