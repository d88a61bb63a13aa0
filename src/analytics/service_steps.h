// The start-up steps of the analytics services. An adaptor waits for the step of its service.
#pragma once

#include "core/steps/sdk_initialization_step.h"

namespace kesto {

// Finishes when the Facebook SDK has answered, whatever it says.
class FacebookSDKInitializationStep : public SDKInitializationStep {
  void InternalStep() override;
};

class FirebaseAnalyticsInitializationStep : public SDKInitializationStep {
  void InternalStep() override;
};

class GameAnalyticsSDKInitializationStep : public SDKInitializationStep {
  void InternalStep() override;
};

}  // namespace kesto
