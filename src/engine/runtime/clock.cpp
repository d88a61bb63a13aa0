/*
 * Keeps real time and game time as separate counts of whole microseconds. BeginFrame measures how
 * far real time has moved since the last frame and adds a capped, scaled part of it to game time;
 * TakeFixedStep then lets the fixed steps catch up.
 */
#include "engine/runtime/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kesto {
namespace {

constexpr int64_t kSecondUs = 1'000'000;
constexpr int64_t kLongestFrameUs = kSecondUs / 3;

template <class Source>
int64_t MicrosecondsOf() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(bool isVirtual, int64_t startUnixMs)
    : _virtual(isVirtual), _steadyStartUs(MicrosecondsOf<std::chrono::steady_clock>()) {
  if (_virtual) _dateOffsetMs = startUnixMs;
}

int64_t Clock::UnixMs() const {
  const int64_t machineUs = _virtual ? 0 : MicrosecondsOf<std::chrono::system_clock>();
  return (machineUs + _addedUs) / 1000 + _dateOffsetMs;
}

double Clock::Real() const { return RealUs() / 1e6; }

int64_t Clock::RealUs() const {
  return _addedUs + (_virtual ? 0 : MicrosecondsOf<std::chrono::steady_clock>() - _steadyStartUs);
}

void Clock::Skip(double seconds) {
  const int64_t skipped = std::llround(seconds * kSecondUs);
  _addedUs += skipped;
  // Moving the last frame along as well keeps skipped time out of the next delta: the date and
  // Real() jump, game time does not.
  _lastFrameUs += skipped;
}

void Clock::SetUnixMs(int64_t unixMs) { _dateOffsetMs += unixMs - UnixMs(); }

void Clock::BeginFrame(bool paused) {
  if (_virtual) {
    // The remainder is carried, so that thirty frames are exactly one second.
    _addedUs += (kSecondUs + _virtualRemainder) / virtualFrameRate;
    // At 30 frames a second the frames last 33333, 33333 and 33334 microseconds, with remainders
    // 10, 20 and 0.
    _virtualRemainder = (kSecondUs + _virtualRemainder) % virtualFrameRate;
  }
  const int64_t realUs = RealUs();
  const int64_t elapsedUs = realUs - _lastFrameUs;
  // Updated even while paused, so that the first frame afterwards does not count the pause.
  _lastFrameUs = realUs;
  if (paused) return;

  _unscaledDeltaUs = std::min(elapsedUs, kLongestFrameUs);
  _deltaUs = std::llround(static_cast<double>(_unscaledDeltaUs) * std::max(timeScale, 0.f));
  _nowUs += _deltaUs;
  ++_frameCount;
}

bool Clock::TakeFixedStep() {
  // With 33333 of game time and no step taken yet, this answers true once and leaves 13333 over.
  if (_fixedUs + kFixedStepUs > _nowUs) return false;
  _fixedUs += kFixedStepUs;
  return true;
}

}  // namespace kesto
