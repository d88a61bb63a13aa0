#pragma once

#include "game/framework/base_behaviour.h"
#include "services/haptics/haptics.h"

namespace kesto::tow {

// The game's haptic feedback, played by the run's IHaptics.
class HapticManager : public BaseBehaviour {
 public:
  // The first that woke.
  static inline Ref<HapticManager> Instance;

  // When off, no trigger reaches the device.
  bool IsEnabled = true;

  virtual void TriggerDefault();
  virtual void TriggerVibrate();
  virtual void TriggerSelection() { Trigger(HapticType::Selection); }
  virtual void TriggerSuccess() { Trigger(HapticType::Success); }
  virtual void TriggerWarning() { Trigger(HapticType::Warning); }
  virtual void TriggerFailure() { Trigger(HapticType::Failure); }
  virtual void TriggerLightImpact() { Trigger(HapticType::LightImpact); }
  virtual void TriggerMediumImpact() { Trigger(HapticType::MediumImpact); }
  virtual void TriggerHeavyImpact() { Trigger(HapticType::HeavyImpact); }

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void Trigger(HapticType type);
};

}  // namespace kesto::tow
