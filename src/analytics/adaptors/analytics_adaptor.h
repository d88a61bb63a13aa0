#pragma once

#include <atomic>
#include <string>

#include "analytics/event_texts.h"
#include "core/modules/consent_module.h"
#include "history/details.h"

namespace kesto {

// One analytics service, as the analytics module sees it: an operation for each tracked event, which does
// nothing unless the service has a use for it. The three impression operations are called on the mediation
// service's background thread, all others on the main thread.
//
// The layouts of the arrays are listed in docs/analytics.md. An operation that is handed a malformed one
// throws MalformedEvent before it has sent anything.
class AnalyticsAdaptor : public Referable {
 public:
  // The name is for the log. The run's step graph owns the step.
  AnalyticsAdaptor(std::string name, SDKInitializationStep& initStep)
      : _name(std::move(name)), _initStep(initStep) {}

  const std::string& Name() const { return _name; }
  // The service's start-up step. The module activates the adaptor when it has finished.
  SDKInitializationStep& InitStep() const { return _initStep; }
  void Activate() { _isAdaptorReady = true; }
  bool IsConsentGranted() const { return _isConsentGranted; }

  virtual bool IsAdaptorReady() const { return _isAdaptorReady; }
  virtual void SetUserId(const std::string& /*userId*/) {}
  // Sends what was tracked before the activation.
  virtual void ClearQueue() {}
  virtual void OnAppPause(bool /*pauseStatus*/) {}

  virtual void TrackLevelStart(EventTexts) {}
  virtual void TrackLevelComplete(EventTexts) {}
  virtual void TrackLevelFail(EventTexts) {}
  virtual void TrackCustomEvent(EventTexts) {}
  virtual void TrackLevelProgress(EventTexts) {}
  virtual void TrackLevelResumed(EventTexts) {}

  virtual void TrackIAPRequested(EventTexts) {}
  virtual void TrackIAPResponse(EventTexts) {}
  virtual void TrackSubscriptionRequested(EventTexts) {}
  virtual void TrackSubscriptionResponse(EventTexts) {}
  virtual void TrackResourceProgression(int /*amount*/) {}
  virtual void TrackResourceAd(int /*amount*/) {}

  virtual void TrackRewardedAdTrigger(const std::string& /*rewardType*/, const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdImpression(const std::string& /*rewardType*/, const std::string& /*adNetwork*/,
                                         const std::string& /*placementId*/, double /*revenue*/,
                                         const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdClick(const std::string& /*rewardType*/, const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdDismiss(const std::string& /*rewardType*/, const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdReward(const std::string& /*rewardType*/, const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdRequested(const std::string& /*adUnitID*/, const std::string& /*keywords*/) {}
  virtual void TrackRewardedAdLoaded(const std::string& /*adUnitID*/) {}
  virtual void TrackRewardedAdFailed(const std::string& /*adUnitID*/, const std::string& /*reason*/) {}

  virtual void TrackInterstitialAdTrigger(const std::string& /*context*/, const std::string& /*adUnitID*/) {}
  virtual void TrackInterstitialAdRejected(const std::string& /*context*/, const std::string& /*adUnitID*/,
                                           const std::string& /*reason*/) {}
  virtual void TrackInterstitialAdImpression(const std::string& /*context*/, const std::string& /*adNetwork*/,
                                             const std::string& /*placementId*/, double /*revenue*/,
                                             const std::string& /*adUnitID*/) {}
  virtual void TrackInterstitialAdClick(const std::string& /*context*/, const std::string& /*adUnitID*/) {}
  virtual void TrackInterstitialAdDismiss(const std::string& /*context*/, const std::string& /*adUnitID*/) {}
  virtual void TrackInterstitialAdRequested(const std::string& /*context*/, const std::string& /*adUnitID*/,
                                            const std::string& /*keywords*/) {}
  virtual void TrackInterstitialAdLoaded(const std::string& /*context*/, const std::string& /*adUnitID*/) {}
  virtual void TrackInterstitialAdFailed(const std::string& /*context*/, const std::string& /*adUnitID*/,
                                         const std::string& /*reason*/) {}

  virtual void TrackSettingsVibrationClick(EventTexts) {}
  virtual void TrackSettingsSoundClick(EventTexts) {}
  virtual void TrackSettingsGDPRClick(EventTexts) {}
  // Only records the flag: no adaptor sends less because of it.
  virtual void SetConsent(bool isConsentGranted) { _isConsentGranted = isConsentGranted; }

  virtual void TrackBannerAdImpression(const std::string& /*adNetwork*/, const std::string& /*placementId*/,
                                       double /*revenue*/, const std::string& /*adUnitID*/) {}
  virtual void TrackBannerRequested(const std::string& /*adUnitID*/, bool /*autoRefresh*/,
                                    const std::string& /*keywords*/) {}
  virtual void TrackBannerLoaded(const std::string& /*adUnitID*/, bool /*autoRefresh*/) {}
  virtual void TrackBannerFailed(const std::string& /*adUnitID*/, const std::string& /*reason*/,
                                 bool /*autoRefresh*/) {}
  virtual void TrackBannerClick(const std::string& /*adUnitID*/) {}
  virtual void TrackAdRequestTimeout(AdType) {}

  virtual void TrackSessionStart(const std::string& /*sdkVersion*/, const std::string& /*sessionID*/,
                                 const std::string& /*startTime*/, const std::string& /*freshMemory*/,
                                 const std::string& /*sessionNo*/) {}
  virtual void TrackSessionEnd(const std::string& /*sdkVersion*/, const std::string& /*sessionID*/,
                               const std::string& /*endTime*/, const std::string& /*duration*/,
                               const std::string& /*sessionNo*/) {}
  virtual void TrackSessionContinue(const std::string& /*sdkVersion*/, const std::string& /*sessionID*/,
                                    const std::string& /*continueTime*/, const std::string& /*duration*/,
                                    const std::string& /*freshMemory*/, const std::string& /*sessionNo*/) {}
  virtual void TrackSessionPause(const std::string& /*sdkVersion*/, const std::string& /*sessionID*/,
                                 const std::string& /*pauseTime*/, const std::string& /*duration*/,
                                 const std::string& /*sessionNo*/) {}

  virtual void TrackConsentStatusChange(ConsentChangeReason, ConsentApplicability, bool /*analyticsConsent*/,
                                        bool /*adConsent*/) {}
  virtual void TrackConsentPopupOpen(const std::string& /*reason*/) {}

  virtual void TrackHardcoreUserModel(const std::string& /*probability*/, const TextMap& /*featureValues*/) {}
  virtual void TrackHighValueUserModel(const std::string& /*probability*/, const TextMap& /*featureValues*/) {
  }
  virtual void TrackAdChurnModel(const std::string& /*pAdChurn*/, const std::string& /*pIntAdChurn*/,
                                 const std::string& /*pRewAdChurn*/, const std::string& /*pAdChurnNoReturn*/,
                                 const std::string& /*pIntAdChurnNoReturn*/,
                                 const std::string& /*pRewAdChurnNoReturn*/) {}
  virtual void TrackAdChurnSegments(const std::string& /*pSerialChurner*/,
                                    const std::string& /*pAdTolerator*/, const std::string& /*pIntAdChurn*/,
                                    const std::string& /*pIntAdChurnNoReturn*/) {}

  virtual void TrackSessionStateUpdate(EventTexts) {}
  virtual void TrackLevelStateUpdate(EventTexts) {}
  virtual void TrackSignUp(const std::string& /*appVersion*/, const std::string& /*deviceModel*/) {}
  virtual void TrackIDFAResponse(const std::string& /*advertisingId*/, const std::string& /*trackingEnabled*/,
                                 const std::string& /*errorMsg*/) {}

  virtual void TrackKestoConsentPopupOpened(EventTexts) {}
  virtual void TrackKestoConsentPopupResult(EventTexts) {}
  virtual void TrackATTPopupOpened() {}
  virtual void TrackATTPopupResult(EventTexts) {}
  virtual void TrackATTBypassResult(EventTexts) {}
  virtual void TrackFakeNativeConsentPopupOpened() {}
  virtual void TrackFakeNativeConsentPopupResult(EventTexts) {}

  virtual void TrackRemoteConfigValues(EventTexts) {}
  virtual void TrackExternalEvent(EventTexts) {}

 private:
  const std::string _name;
  SDKInitializationStep& _initStep;
  bool _isConsentGranted = true;
  std::atomic<bool> _isAdaptorReady = false;
};

}  // namespace kesto
