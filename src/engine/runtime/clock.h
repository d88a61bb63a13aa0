#pragma once

#include <atomic>
#include <cstdint>

namespace kesto {

// The run's one source of time. A real clock follows the machine; a virtual one moves only when a frame
// runs or a test moves it. UnixMs and Real may be read from any thread, the rest from the main thread.
class Clock {
 public:
  static constexpr int64_t kFixedStepUs = 20'000;
  static constexpr float kFixedStep = 0.02f;

  Clock(bool isVirtual, int64_t startUnixMs);

  // The device's date, in unix milliseconds.
  int64_t UnixMs() const;
  // Seconds since the run began, whatever the time scale, pauses included.
  double Real() const;
  // Scaled game seconds since the run began.
  double Now() const { return _nowUs / 1e6; }
  // The length of this frame in seconds, scaled and not. A stall counts as a third of a second at most.
  float Delta() const { return _deltaUs / 1e6f; }
  float UnscaledDelta() const { return _unscaledDeltaUs / 1e6f; }
  int64_t FrameCount() const { return _frameCount; }
  // How far this frame lies between the last fixed step and the next, from 0 to 1.
  float StepFraction() const { return static_cast<float>(_nowUs - _fixedUs) / kFixedStepUs; }
  bool IsVirtual() const { return _virtual; }

  float timeScale = 1;
  // A window sleeps to hold this rate.
  int targetFrameRate = 30;
  // The length of a frame on a virtual clock is one over this.
  int virtualFrameRate = 30;

  // Lets time go by with no frames, as for a phone in a pocket.
  void Skip(double seconds);
  // Sets the device's date, as its owner can.
  void SetUnixMs(int64_t unixMs);

 private:
  friend class Application;
  friend class RoutineScheduler;

  int64_t RealUs() const;
  void BeginFrame(bool paused);
  bool TakeFixedStep();

  const bool _virtual;
  const int64_t _steadyStartUs;
  std::atomic<int64_t> _addedUs = 0;  // All of a virtual clock's time; what was skipped of a real one's.
  std::atomic<int64_t> _dateOffsetMs = 0;
  int64_t _lastFrameUs = 0, _nowUs = 0, _fixedUs = 0, _deltaUs = 0, _unscaledDeltaUs = 0, _frameCount = 0;
  int _virtualRemainder = 0;
};

// The running application's clock.
Clock& Time();

}  // namespace kesto
