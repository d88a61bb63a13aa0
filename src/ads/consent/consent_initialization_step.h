#pragma once

#include "core/modules/consent_module.h"
#include "core/steps/sdk_initialization_step.h"

namespace kesto {

// Requests consent, and finishes with the first answer, whichever it is.
class ConsentInitializationStep final : public SDKInitializationStep {
  void InternalStep() override;
  void OnConsentApplied(ConsentChangeReason, ConsentApplicability, bool, bool);
};

}  // namespace kesto
