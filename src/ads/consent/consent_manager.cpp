/*
 * Carries a consent answer to everything that depends on it. Answers come from RequestConsent at
 * the start of a run and from the management popup later, and both go through ApplyConsent. That
 * updates the backend, queues the answer for the analytics, attribution and ad services until they
 * have started, and then raises ConsentApplied without waiting for them.
 */
#include "ads/consent/consent_manager.h"

#include "ads/consent/consent_management_ui.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/analytics_module.h"
#include "core/modules/attribution_module.h"
#include "core/modules/ui_module.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"
#include "platform/native/framework_bridge.h"
#include "services/mediation/mopub.h"

namespace kesto {
namespace {

// Runs before TellBackend, so the stored flags it prints are those from before the update.
void LogConsent(bool analyticsConsent, bool adConsent) {
  const UserConsentData& stored = KestoPlatform::UserConsentData();
  Log::Info("[KestoATT] isAnalyticsConsentOn: {}, isAdvertisementConsentOn : {}, ",
            BoolText(analyticsConsent), BoolText(adConsent));
  Log::Info("[KestoATT] ATTKestoStatus: {}, ATTIOSStatus: {}", BoolText(stored.ATTPermittedForKesto),
            BoolText(stored.ATTPermittedForIOS));
  Log::Info("[KestoATT] ATTIOSPopUpResponded: {}", BoolText(stored.NativeATTPopUpResponded));
}

// An update logs in, so it is also how the run's first login begins.
void TellBackend(bool analyticsConsent, bool adConsent) {
  KestoPlatform::LoadConsent();
  const UserConsentData& stored = KestoPlatform::UserConsentData();
  // Once logged in, an unchanged answer sends nothing. With both consents stored as on, an answer
  // of analytics on and ads off does send an update.
  if (!KestoPlatformClient::LoginResponse() || stored.AnalyticsConsent != analyticsConsent ||
      stored.AdConsent != adConsent) {
    KestoPlatform::UpdateUserConsent(adConsent, analyticsConsent);
  }
}

void TellAnalytics(bool consent) {
  // The answer is captured by value because the wait can outlast the caller.
  Sdk().DoAfter([] { return Sdk().Started(); },
                [consent] {
                  Sdk().AttributionManager().SetConsent(consent);
                  Sdk().AnalyticsManager().SetConsent(consent);
                });
}

// A service that holds an answer no longer asks for one, but must hear when the player takes it back.
bool AdServiceNeedsAnswer(bool consent) {
  using enum MoPubBase::Consent::Status;
  // For a consent of true, a status of Denied needs the answer and Consented does not, unless the
  // dialog is still due; for false it is the reverse.
  const IMoPub& mopub = Service<IMoPub>();
  return mopub.ShouldShowConsentDialog() || mopub.CurrentConsentStatus() == (consent ? Denied : Consented);
}

void TellAdService(bool consent) {
  Sdk().DoAfter([] { return Sdk().AdManager().IsInitCompleted(); },
                [consent] {
                  IMoPub& mopub = Service<IMoPub>();
                  consent ? mopub.GrantConsent() : mopub.RevokeConsent();
                  Log::Info("[Mopub] Ad Consent {}", consent ? "Granted" : "Revoked");
                  FrameworkBridge::ToggleFacebookTracking(consent);
                });
}

}  // namespace

void ConsentManager::OnInitialize() {
  Log::Info("[CONSENT] Consent Manager Initialize");
  ConsentManagementUI::ConsentApplied->Add(this, &ConsentManager::OnManagementPopupAnswered);
  WaitForStep();
}

Routine ConsentManager::RequestConsent() {
  KestoPlatform::LoadConsent();
  // A copy, so that the LoadConsent call inside ApplyConsent cannot change it midway.
  const UserConsentData stored = KestoPlatform::UserConsentData();
  if (stored.ATTPermittedForKesto) {
    // A later choice in the management popup holds over the first-run acceptance, or a withdrawal would be
    // undone at the next start.
    const bool chosen = stored.ConsentApplicabilityCollected;
    // Without a later choice both are on, whatever is stored. With one, stored values of analytics
    // on and ads off are applied just so.
    const bool analyticsConsent = !chosen || stored.AnalyticsConsent, adConsent = !chosen || stored.AdConsent;
    ApplyConsent(ConsentChangeReason::Skip, analyticsConsent, adConsent, true);
    Log::Info("Skipping Kesto consent with {}", analyticsConsent && adConsent);
    co_return;
  }

  Sdk().UIManager().OpenNewConsentPopUp(false);
  // Waits for the stored flag, not for the popup: closing the popup does not resume the routine by
  // itself.
  co_await Until([] { return KestoPlatform::UserConsentData().ATTPermittedForKesto; });
  ApplyConsent(ConsentChangeReason::Forced, true, true, true);
  Log::Info("Forced Kesto consent with true");
}

void ConsentManager::ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                                  bool isAdvertisementConsentOn, bool forceApplyAd) {
  LogConsent(isAnalyticsConsentOn, isAdvertisementConsentOn);
  TellBackend(isAnalyticsConsentOn, isAdvertisementConsentOn);
  TellAnalytics(isAnalyticsConsentOn);
  // Disabled advertising outweighs forceApplyAd. When forced, the check of MoPub's status is
  // skipped, so the service is not asked for it during the start of the run.
  if (Sdk().KestoGlobalConfig().advertisementEnabled &&
      (forceApplyAd || AdServiceNeedsAnswer(isAdvertisementConsentOn))) {
    TellAdService(isAdvertisementConsentOn);
  }

  Log::Info("[CONSENT EVENT] Consent Status Changed event dispatched.");
  // With nobody listening, the ad manager need not be asked whether consent applies.
  if (ConsentApplied.Empty()) return;
  ConsentApplied.Raise(reason, Sdk().AdManager().IsConsentApplicable(), isAnalyticsConsentOn,
                       isAdvertisementConsentOn);
}

void ConsentManager::OnManagementPopupAnswered(ConsentChangeReason reason, bool analyticsConsent,
                                               bool adConsent) {
  // Makes RequestConsent honour the stored choices at the next start. It is saved first because
  // ApplyConsent leads to LoadConsent, which reads the stored data again.
  KestoPlatform::UserConsentData().ConsentApplicabilityCollected = true;
  KestoPlatform::SaveUserConsentData();
  ApplyConsent(reason, analyticsConsent, adConsent, false);
}

}  // namespace kesto
