/*
 * Passes triggers to the haptics service while IsEnabled is set; waking prepares the service and
 * disabling releases it, whatever that flag says.
 */
#include "game/audio/haptic_manager.h"

#include "engine/runtime/container.h"

namespace kesto::tow {

void HapticManager::OnWake() {
  if (!Instance) Instance = this;
  Service<IHaptics>().Prepare();
}

void HapticManager::OnDisable() { Service<IHaptics>().Release(); }

void HapticManager::TriggerDefault() {
  if (IsEnabled) Service<IHaptics>().DefaultVibration();
}

void HapticManager::TriggerVibrate() {
  if (IsEnabled) Service<IHaptics>().Vibrate();
}

void HapticManager::Trigger(HapticType type) {
  if (IsEnabled) Service<IHaptics>().Haptic(type, /*fallBackToVibration=*/false);
}

}  // namespace kesto::tow
