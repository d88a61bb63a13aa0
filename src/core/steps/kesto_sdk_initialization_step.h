#pragma once

#include "core/steps/sdk_initialization_step.h"

namespace kesto {

// Starts the platform bridge. It finishes with the first login, and so never while the device is offline.
class KestoSDKInitializationStep : public SDKInitializationStep {
 public:
  // The preference with the time of the first launch.
  static constexpr char InstallTimeKey[] = "kesto_install_time";

 private:
  void InternalStep() override;
  void OnPlatformInitialized();
};

}  // namespace kesto
