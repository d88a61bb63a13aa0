#pragma once

namespace kesto {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// The device's vibration motor. Main thread only.
class IHaptics {
 public:
  virtual ~IHaptics() = default;

  // Before the first haptic, and after the last.
  virtual void Prepare() = 0;
  virtual void Release() = 0;

  // The system's own long buzz.
  virtual void DefaultVibration() = 0;
  virtual void Vibrate() = 0;
  // On a device without that haptic: a plain vibration, or nothing.
  virtual void Haptic(HapticType type, bool fallBackToVibration) = 0;
};

}  // namespace kesto
