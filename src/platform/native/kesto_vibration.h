#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"

namespace kesto {

// The phone's vibration motor. Main thread only.
struct KestoVibration {
  static const std::string VIBRATION_CLASS;

  // The duration is in milliseconds. Android has no use for the other two.
  static void Vibrate(int64_t vibrationDuration, float intensity = 1, float sharpness = 1);
  static void VibrateSoft() { Vibrate(100); }
  static void VibrateMedium() { Vibrate(250); }
  static void VibrateHard() { Vibrate(500); }
};

// Only iOS needs setting up, and has a bridge of its own. On Android both have nothing to do.
class KestoVibrationInitializer : public Behaviour {
 public:
  static void Init() {}
};
struct KestoVibrationiOSBridge {};

}  // namespace kesto
