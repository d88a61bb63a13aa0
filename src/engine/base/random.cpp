/*
 * Draws numbers from a 64-bit state that Next advances and scrambles. The other methods draw
 * through Next, so the order of calls decides what each one gets.
 */
#include "engine/base/random.h"

#include <cmath>
#include <numbers>

namespace kesto {

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  // An empty range draws nothing and leaves the stream where it was.
  if (max <= min) return min;
  // Subtracting in 64 bits keeps even the full span of int from overflowing.
  const auto size = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % size));
}

float Random::Range(float min, float max) { return max <= min ? min : Lerp(min, max, Value()); }

// The top 24 bits fit a float exactly, so the result never rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

Vec3 Random::OnUnitSphere() {
  // An even spread of heights and angles covers a sphere evenly.
  const float y = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace kesto
