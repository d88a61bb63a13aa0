#pragma once

#include <memory>
#include <string>

#include "engine/base/run_local.h"
#include "engine/scene/routine.h"
#include "platform/native/advertising_info.h"

namespace kesto {

class INativeObject;

// Reaches the advertising-id plug-in. Main thread only.
class FrameworkBridge {
 public:
  using AdvertisingInfo = kesto::AdvertisingInfo;

  static const std::string IDFA_CLASS_NAME;
  // The class that UtilsClass constructs.
  static inline RunLocal<std::string> NATIVE_CLASS_NAME;

  // A new plug-in object every time.
  static std::unique_ptr<INativeObject> UtilsClass();
  // Starts the lookup and asks every 100 ms until it has finished. Throws when a native call fails.
  // `answer` must outlive the routine.
  static Routine GetAdvertisingInfo(AdvertisingInfo* answer);

  // Switches of the ad networks that exist on iOS only.
  static void ToggleChartboostMute(bool /*mute*/) {}
  static void ToggleFacebookTracking(bool /*enabled*/) {}
  static void ToggleVungleBackgroundDownloading(bool /*enabled*/) {}
  static bool VungleBackgroundDownloadingStatus() { return false; }
};

}  // namespace kesto
