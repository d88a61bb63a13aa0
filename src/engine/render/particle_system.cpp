/*
 * Moves, ages, emits and draws short-lived particles. Each late update first advances those in the
 * air and then adds the new ones, so a particle is still at its starting point and age zero when
 * its first update ends. Submit turns the current state into draw items and changes nothing.
 */
#include "engine/render/particle_system.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/random.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

float Draw(Vec2 range) { return Lerp(range.x, range.y, EffectsRng().Value()); }

// Evenly over the cone about +z.
Vec3 DirectionWithin(float degrees) {
  // Drawing the cosine evenly, not the angle, is what spreads directions evenly over the cap of a
  // sphere. At 180 degrees it runs from -1 to 1, the whole sphere.
  const float along = Draw({std::cos(glm::radians(degrees)), 1});
  const float around = glm::radians(Draw({0, 360}));
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - along * along)), along};
}

float SizeOverLife(float progress) {
  // At progress 0.8 the second term rules: 0.2 / 0.4 gives half size.
  return std::min(Lerp(0.4f, 1.f, Clamp01(progress / 0.15f)), Clamp01((1 - progress) / 0.4f));
}

}  // namespace

void ParticleSystem::Play() {
  if (_emitting) return;
  // Stays false without a rate, so a system that only bursts can be played again at once.
  _emitting = settings.rate > 0;
  Emit(settings.burst);
}

void ParticleSystem::OnStart() {
  if (settings.playOnStart) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  const float delta = Time().Delta();
  for (Particle& particle : _particles) {
    // Dividing keeps drag from reversing the velocity in a long frame: drag 2 over 0.5 s halves
    // it.
    particle.velocity = (particle.velocity + settings.gravity * delta) / (1 + settings.drag * delta);
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_emitting) return;
  _owed += settings.rate * delta;
  const float due = std::floor(_owed);
  // The fraction carries over: if 1.5 are due, one is emitted now and 0.5 counts towards the next
  // frame.
  _owed -= due;
  Emit(static_cast<int>(due));
}

void ParticleSystem::Emit(int count) {
  const int colors = static_cast<int>(settings.colors.size());
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = Object().Rotation() * DirectionWithin(settings.spread);
    _particles.push_back({.position = Object().DrawMatrix()[3],
                          .velocity = direction * Draw(settings.speed),
                          .spinAxis = EffectsRng().OnUnitSphere(),
                          .color = settings.colors.at(EffectsRng().Range(0, colors)),
                          .size = Draw(settings.size),
                          .lifetime = Draw(settings.lifetime)});
  }
}

void ParticleSystem::Submit(DrawList& list) const {
  if (_particles.empty()) return;
  const MeshPtr mesh = settings.mesh ? settings.mesh : SphereMesh();
  for (const Particle& particle : _particles) {
    Mat4 matrix = glm::translate(Mat4(1), particle.position);
    matrix = glm::rotate(matrix, glm::radians(settings.spin * (1 + particle.age)), particle.spinAxis);
    matrix = glm::scale(matrix, Vec3(particle.size * SizeOverLife(particle.age / particle.lifetime)));
    list.push_back({mesh, matrix, {.color = particle.color, .castsShadow = false}});
  }
}

}  // namespace kesto
