#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace kesto {

// Throws small meshes along its object's forward axis. They fly in world space and game time, swell as
// they appear and shrink away. Each pair of values is a range to draw from.
class ParticleSystem : public Drawable {
 public:
  struct Settings {
    MeshPtr mesh;  // A sphere when empty.
    std::vector<Color> colors{kWhite};
    int burst = 0;   // At once, on Play.
    float rate = 0;  // Per second, until Stop.
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{1, 1};
    float spread = 20;  // Degrees off the axis; 180 is every way.
    Vec3 gravity{0};
    float drag = 0;  // The share of its speed that a particle loses, per second.
    float spin = 0;  // Degrees per second.
    bool playOnStart = false;
  };

  explicit ParticleSystem(Settings initial) : settings(std::move(initial)) {}

  Settings settings;

  // Does nothing while it is emitting already.
  void Play();
  // Stops emitting; what is in the air lives on.
  void Stop() { _emitting = false; }
  bool IsEmitting() const { return _emitting; }
  // Emitting, or with particles in the air.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Submit(DrawList& list) const override;

 private:
  struct Particle {
    Vec3 position, velocity, spinAxis;
    Color color;
    float size, lifetime, age = 0;
  };

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void Emit(int count);

  std::vector<Particle> _particles;
  float _owed = 0;
  bool _emitting = false;
};

}  // namespace kesto
