#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// App Tracking Transparency exists on iOS only. These are its answers everywhere else.
class KestoATTWrapper : public Behaviour {
 public:
  static void RequestATTPermission(const std::string& /*objectName*/, const std::string& /*callback*/) {
    Log::Error("RequestATTPermission is only works on iOS version 14");
  }
  static int RequestATTStatus() { return -1; }
  static bool RequestATTApplicable() { return false; }
};

}  // namespace kesto
