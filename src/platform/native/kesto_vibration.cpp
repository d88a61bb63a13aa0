/*
 * Vibrates the phone by naming the vibration class in the Android bridge and calling a new plug-in
 * object with the duration alone.
 */
#include "platform/native/kesto_vibration.h"

#include "platform/native/kesto_android_bridge.h"

namespace kesto {

const std::string KestoVibration::VIBRATION_CLASS = PluginClassName("KestoVibrationClass");

void KestoVibration::Vibrate(int64_t vibrationDuration, float /*intensity*/, float /*sharpness*/) {
  *KestoAndroidBridge::NATIVE_CLASS_NAME = VIBRATION_CLASS;
  KestoAndroidBridge::UtilsClass()->Call("VibrateDevice", vibrationDuration);
}

}  // namespace kesto
