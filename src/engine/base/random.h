#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace kesto {

// A small seeded generator that gives the same numbers on every machine. Not thread-safe.
class Random {
 public:
  explicit Random(uint64_t seed) : _state(seed) {}

  uint64_t Next();
  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // In [0, 1).
  float Value();
  Vec3 OnUnitSphere();

 private:
  uint64_t _state;
};

// The run's generator, for draws that decide something. Main thread only.
Random& Rng();
// A second stream of the run's seed for sparks and shakes, so that an effect never changes a draw.
Random& EffectsRng();

}  // namespace kesto
