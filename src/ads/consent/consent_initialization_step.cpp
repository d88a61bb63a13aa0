/*
 * Ends the consent step by event: InternalStep listens and starts the request, and the first
 * ConsentApplied finishes the step.
 */
#include "ads/consent/consent_initialization_step.h"

#include "core/host/sdk.h"

namespace kesto {

void ConsentInitializationStep::InternalStep() {
  IConsentManager& consent = Sdk().ConsentManager();
  // Added before the request starts, since a consent accepted earlier is applied without waiting.
  consent.ConsentApplied.Add(this, &ConsentInitializationStep::OnConsentApplied);
  Sdk().StartRoutine(consent.RequestConsent());
}

void ConsentInitializationStep::OnConsentApplied(ConsentChangeReason, ConsentApplicability, bool, bool) {
  // Later answers raise the event again, and the step must finish only once.
  Sdk().ConsentManager().ConsentApplied.Remove(this, &ConsentInitializationStep::OnConsentApplied);
  FinalizeStep();
}

}  // namespace kesto
