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
  using Text = const std::string&;

  // The name is for the log. The run's step graph owns the step.
  AnalyticsAdaptor(std::string name, SDKInitializationStep& initStep)
      : _name(std::move(name)), _initStep(initStep) {}

  const std::string& Name() const { return _name; }
  // The service's start-up step. The module activates the adaptor when it has finished.
  SDKInitializationStep& InitStep() const { return _initStep; }
  void Activate() { _isAdaptorReady = true; }
  bool IsConsentGranted() const { return _isConsentGranted; }

  virtual bool IsAdaptorReady() const { return _isAdaptorReady; }
  virtual void SetUserId(Text /*userId*/) {}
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

  virtual void TrackRewardedAdTrigger(Text /*rewardType*/, Text /*adUnitID*/) {}
  virtual void TrackRewardedAdImpression(Text /*rewardType*/, Text /*adNetwork*/, Text /*placementId*/,
                                         double /*revenue*/, Text /*adUnitID*/) {}
  virtual void TrackRewardedAdClick(Text /*rewardType*/, Text /*adUnitID*/) {}
  virtual void TrackRewardedAdDismiss(Text /*rewardType*/, Text /*adUnitID*/) {}
  virtual void TrackRewardedAdReward(Text /*rewardType*/, Text /*adUnitID*/) {}
  virtual void TrackRewardedAdRequested(Text /*adUnitID*/, Text /*keywords*/) {}
  virtual void TrackRewardedAdLoaded(Text /*adUnitID*/) {}
  virtual void TrackRewardedAdFailed(Text /*adUnitID*/, Text /*reason*/) {}

  virtual void TrackInterstitialAdTrigger(Text /*context*/, Text /*adUnitID*/) {}
  virtual void TrackInterstitialAdRejected(Text /*context*/, Text /*adUnitID*/, Text /*reason*/) {}
  virtual void TrackInterstitialAdImpression(Text /*context*/, Text /*adNetwork*/, Text /*placementId*/,
                                             double /*revenue*/, Text /*adUnitID*/) {}
  virtual void TrackInterstitialAdClick(Text /*context*/, Text /*adUnitID*/) {}
  virtual void TrackInterstitialAdDismiss(Text /*context*/, Text /*adUnitID*/) {}
  virtual void TrackInterstitialAdRequested(Text /*context*/, Text /*adUnitID*/, Text /*keywords*/) {}
  virtual void TrackInterstitialAdLoaded(Text /*context*/, Text /*adUnitID*/) {}
  virtual void TrackInterstitialAdFailed(Text /*context*/, Text /*adUnitID*/, Text /*reason*/) {}

  virtual void TrackSettingsVibrationClick(EventTexts) {}
  virtual void TrackSettingsSoundClick(EventTexts) {}
  virtual void TrackSettingsGDPRClick(EventTexts) {}
  // Only records the flag: no adaptor sends less because of it.
  virtual void SetConsent(bool isConsentGranted) { _isConsentGranted = isConsentGranted; }

  virtual void TrackBannerAdImpression(Text /*adNetwork*/, Text /*placementId*/, double /*revenue*/,
                                       Text /*adUnitID*/) {}
  virtual void TrackBannerRequested(Text /*adUnitID*/, bool /*autoRefresh*/, Text /*keywords*/) {}
  virtual void TrackBannerLoaded(Text /*adUnitID*/, bool /*autoRefresh*/) {}
  virtual void TrackBannerFailed(Text /*adUnitID*/, Text /*reason*/, bool /*autoRefresh*/) {}
  virtual void TrackBannerClick(Text /*adUnitID*/) {}
  virtual void TrackAdRequestTimeout(AdType) {}

  virtual void TrackSessionStart(Text /*sdkVersion*/, Text /*sessionID*/, Text /*startTime*/,
                                 Text /*freshMemory*/, Text /*sessionNo*/) {}
  virtual void TrackSessionEnd(Text /*sdkVersion*/, Text /*sessionID*/, Text /*endTime*/, Text /*duration*/,
                               Text /*sessionNo*/) {}
  virtual void TrackSessionContinue(Text /*sdkVersion*/, Text /*sessionID*/, Text /*continueTime*/,
                                    Text /*duration*/, Text /*freshMemory*/, Text /*sessionNo*/) {}
  virtual void TrackSessionPause(Text /*sdkVersion*/, Text /*sessionID*/, Text /*pauseTime*/,
                                 Text /*duration*/, Text /*sessionNo*/) {}

  virtual void TrackConsentStatusChange(ConsentChangeReason, ConsentApplicability, bool /*analyticsConsent*/,
                                        bool /*adConsent*/) {}
  virtual void TrackConsentPopupOpen(Text /*reason*/) {}

  virtual void TrackHardcoreUserModel(Text /*probability*/, const TextMap& /*featureValues*/) {}
  virtual void TrackHighValueUserModel(Text /*probability*/, const TextMap& /*featureValues*/) {}
  virtual void TrackAdChurnModel(Text /*pAdChurn*/, Text /*pIntAdChurn*/, Text /*pRewAdChurn*/,
                                 Text /*pAdChurnNoReturn*/, Text /*pIntAdChurnNoReturn*/,
                                 Text /*pRewAdChurnNoReturn*/) {}
  virtual void TrackAdChurnSegments(Text /*pSerialChurner*/, Text /*pAdTolerator*/, Text /*pIntAdChurn*/,
                                    Text /*pIntAdChurnNoReturn*/) {}

  virtual void TrackSessionStateUpdate(EventTexts) {}
  virtual void TrackLevelStateUpdate(EventTexts) {}
  virtual void TrackSignUp(Text /*appVersion*/, Text /*deviceModel*/) {}
  virtual void TrackIDFAResponse(Text /*advertisingId*/, Text /*trackingEnabled*/, Text /*errorMsg*/) {}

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
