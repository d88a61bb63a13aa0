/*
 * Fans module calls out to the configured attribution adaptors in list order, each call first
 * testing one global flag. OnInitialize starts the adaptors and then waits for the step;
 * OnModulesLoaded notifies them and completes the module. With the flag off, both return before
 * reaching an adaptor.
 */
#include "analytics/attribution/attribution_manager.h"

#include "core/host/sdk.h"
#include "engine/base/log.h"

namespace kesto {
namespace {

bool AttributionEnabled() { return Sdk().KestoGlobalConfig().attributionEnabled; }

}  // namespace

void AttributionManager::OnInitialize() {
  Log::Info("[ATTRIBUTION] Attribution Manager Initialize");
  if (!AttributionEnabled()) {
    return Log::Warning("[ATTRIBUTION] Attribution module is disabled, skipping adaptor initializations.");
  }
  for (const auto& adaptor : Settings().GetAttributionAdaptors()) adaptor->Initialize();
  WaitForStep();
}

void AttributionManager::OnModulesLoaded() {
  if (!AttributionEnabled()) {
    return Log::Warning("[ATTRIBUTION] Attribution module is disabled, skipping on modules loaded callback.");
  }
  for (const auto& adaptor : Settings().GetAttributionAdaptors()) adaptor->OnModulesLoaded();
  Complete();
}

void AttributionManager::SetConsent(bool isConsentGranted) {
  if (!AttributionEnabled()) return;
  for (const auto& adaptor : Settings().GetAttributionAdaptors()) adaptor->SetConsent(isConsentGranted);
}

void AttributionManager::OnAppPause(bool pause) {
  // A pause can come before initialization was requested, and the adaptors must not hear of it
  // before they are started.
  if (!AttributionEnabled() || !IsInitRequested()) return;
  Log::Info("[ATTRIBUTION] Attribution Manager Paused");
  for (const auto& adaptor : Settings().GetAttributionAdaptors()) adaptor->OnAppPause(pause);
}

// An adaptor may do work of its own when asked, so none is skipped.
bool AttributionManager::IsAdaptersReady() const {
  if (!AttributionEnabled()) return true;
  bool ready = true;
  // The adaptor's call stands on the left of && on purpose: with the operands swapped, one unready
  // adaptor would short-circuit the calls to those after it.
  for (const auto& adaptor : Settings().GetAttributionAdaptors()) ready = adaptor->IsAdapterReady() && ready;
  return ready;
}

}  // namespace kesto
