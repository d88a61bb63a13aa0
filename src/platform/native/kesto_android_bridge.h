#pragma once

#include <memory>
#include <string>

#include "engine/base/run_local.h"
#include "services/native/native_plugins.h"

namespace kesto {

// Reaches the vibration and notification-status plug-ins. Main thread only.
struct KestoAndroidBridge {
  // The class that UtilsClass constructs. A caller sets it just before.
  static inline RunLocal<std::string> NATIVE_CLASS_NAME;

  // A new plug-in object every time.
  static std::unique_ptr<INativeObject> UtilsClass() { return ConstructPlugin(*NATIVE_CLASS_NAME); }
};

}  // namespace kesto
