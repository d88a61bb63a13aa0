#pragma once

#include "core/steps/sdk_initialization_step.h"

namespace kesto {

// Checks that Firebase can run here. When it cannot, that is logged and start-up goes on without it.
class FirebaseSDKInitializationStep : public SDKInitializationStep {
  void InternalStep() override;
};

// Hands Remote Config the authored defaults, then fetches and activates the remote values. It finishes
// whatever comes of each: the service then answers from what it holds.
class FirebaseABTestingInitializationStep : public SDKInitializationStep {
  void InternalStep() override;
  void Fetch();
  void Activate();
};

}  // namespace kesto
