/*
 * Connects the analytics adaptors to their services' start, to the game's events and to the app's
 * life cycle. OnInitialize adds each adaptor to the router and activates it when its step reports
 * success; OnModulesLoaded then registers the event sources and completes the module. The session
 * record is shared through TrackingData and saved after each change.
 */
#include "analytics/analytics_manager.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "platform/kesto_platform.h"

namespace kesto {
namespace {

bool AnalyticsEnabled() { return Sdk().KestoGlobalConfig().analyticsEnabled; }

// Takes the step as a member pointer, so that no change of the session can skip the save.
void UpdateSession(void (TrackingData::*process)()) {
  GameData<TrackingData>& tracking = Sdk().DataManager().GetTracking();
  (tracking.Data().*process)();
  tracking.SaveAndRequestData();
}

// Begins the session, or continues the last run's.
void RegisterDataEvents() { UpdateSession(&TrackingData::ProcessAppContinue); }

void HandOverUserId(AnalyticsAdaptor& adaptor) {
  adaptor.SetUserId(KestoPlatform::UserLoginData().KestoUserID);
  Log::Info("[ANALYTICS] UserID has been set to {}.", adaptor.Name());
}

void ActivateAdaptor(AnalyticsAdaptor& adaptor) {
  adaptor.Activate();
  Log::Info("[ANALYTICS] {} has been initialized. Clearing the queue.", adaptor.Name());
  // Without a user ID the handover waits for the platform, but the queue does not.
  if (KestoPlatform::UserLoginData().KestoUserID.empty()) {
    KestoPlatform::KestoPlatformInitialized->Add(&adaptor, [&adaptor] { HandOverUserId(adaptor); });
  } else {
    HandOverUserId(adaptor);
  }
  // Must follow Activate: events leave in their original order, and later ones go out directly
  // only once the queue is empty.
  adaptor.ClearQueue();
}

}  // namespace

void AnalyticsManager::OnInitialize() {
  Log::Info("[TRACK] AnalyticsManager Initialize");
  WaitForStep();
  for (const auto& adaptor : Settings().GetAnalyticsAdapters()) {
    _router.AddAdaptor(*adaptor);
    adaptor->InitStep().Initialized.Add(this, [adaptor] { ActivateAdaptor(*adaptor); });
  }
}

void AnalyticsManager::OnModulesLoaded() {
  if (!AnalyticsEnabled()) {
    return Log::Warning("[ANALYTICS] Analytics module is disabled, skipping on modules loaded callback.");
  }
  _router.RegisterGameEvents();
  _router.RegisterUIEvents();
  _router.RegisterAdEvents();
  _router.RegisterABTestingEvents();
  // After the game events, so that the adaptors hear the session begin.
  RegisterDataEvents();
  _router.RegisterConsentEvents();
  Complete();
}

void AnalyticsManager::SetConsent(bool isConsentGranted) {
  if (!AnalyticsEnabled()) return;
  for (const auto& adaptor : Settings().GetAnalyticsAdapters()) adaptor->SetConsent(isConsentGranted);
}

void AnalyticsManager::OnAppPause(bool pause) {
  // Precedes the check below, so the session is recorded even with analytics disabled.
  UpdateSession(pause ? &TrackingData::ProcessAppPause : &TrackingData::ProcessAppContinue);
  if (!AnalyticsEnabled() || !IsInitRequested()) return;
  for (const auto& adaptor : Settings().GetAnalyticsAdapters()) adaptor->OnAppPause(pause);
}

void AnalyticsManager::OnAppQuit() { UpdateSession(&TrackingData::ProcessAppPause); }

}  // namespace kesto
