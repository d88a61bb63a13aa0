#pragma once

#include "analytics/adaptors/queued_adaptor.h"
#include "services/analytics/named_event.h"

namespace kesto {

// The events that the publisher's backend and Firebase Analytics take under the same names and keys.
class NamedEventAdaptor : public QueuedAdaptor<NamedEvent> {
 public:
  using QueuedAdaptor::QueuedAdaptor;

  void TrackSubscriptionRequested(EventTexts e) override;

  void TrackRewardedAdTrigger(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdImpression(Text rewardType, Text adNetwork, Text placementId, double revenue,
                                 Text adUnitID) override;
  void TrackRewardedAdClick(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdDismiss(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdReward(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdRequested(Text adUnitID, Text keywords) override;
  void TrackRewardedAdLoaded(Text adUnitID) override;
  void TrackRewardedAdFailed(Text adUnitID, Text reason) override;

  void TrackInterstitialAdTrigger(Text context, Text adUnitID) override;
  void TrackInterstitialAdRejected(Text context, Text adUnitID, Text reason) override;
  void TrackInterstitialAdImpression(Text context, Text adNetwork, Text placementId, double revenue,
                                     Text adUnitID) override;
  void TrackInterstitialAdClick(Text context, Text adUnitID) override;
  void TrackInterstitialAdDismiss(Text context, Text adUnitID) override;
  void TrackInterstitialAdRequested(Text context, Text adUnitID, Text keywords) override;
  void TrackInterstitialAdLoaded(Text context, Text adUnitID) override;
  void TrackInterstitialAdFailed(Text context, Text adUnitID, Text reason) override;

  void TrackSettingsVibrationClick(EventTexts e) override;
  void TrackSettingsSoundClick(EventTexts e) override;
  void TrackSettingsGDPRClick(EventTexts) override;

  void TrackBannerAdImpression(Text adNetwork, Text placementId, double revenue, Text adUnitID) override;
  void TrackBannerRequested(Text adUnitID, bool autoRefresh, Text keywords) override;
  void TrackBannerLoaded(Text adUnitID, bool autoRefresh) override;
  void TrackBannerFailed(Text adUnitID, Text reason, bool autoRefresh) override;
  void TrackBannerClick(Text adUnitID) override;
  void TrackAdRequestTimeout(AdType adType) override;

  void TrackSessionStart(Text sdkVersion, Text sessionID, Text startTime, Text freshMemory,
                         Text sessionNo) override;
  void TrackSessionEnd(Text sdkVersion, Text sessionID, Text endTime, Text duration, Text sessionNo) override;
  void TrackSessionContinue(Text sdkVersion, Text sessionID, Text continueTime, Text duration,
                            Text freshMemory, Text sessionNo) override;
  void TrackSessionPause(Text sdkVersion, Text sessionID, Text pauseTime, Text duration,
                         Text sessionNo) override;

  void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                bool analyticsConsent, bool adConsent) override;
  void TrackConsentPopupOpen(Text reason) override;
  void TrackAdChurnSegments(Text pSerialChurner, Text pAdTolerator, Text pIntAdChurn,
                            Text pIntAdChurnNoReturn) override;
  void TrackSignUp(Text appVersion, Text deviceModel) override;
  void TrackIDFAResponse(Text advertisingId, Text trackingEnabled, Text errorMsg) override;

  void TrackKestoConsentPopupOpened(EventTexts e) override;
  void TrackKestoConsentPopupResult(EventTexts e) override;
  void TrackATTPopupOpened() override;
  void TrackATTPopupResult(EventTexts e) override;
  void TrackATTBypassResult(EventTexts e) override;
  void TrackFakeNativeConsentPopupOpened() override;

  void TrackRemoteConfigValues(EventTexts e) override;
  void TrackExternalEvent(EventTexts e) override;

 protected:
  using Parameters = std::vector<EventParameter>;

  void Send(std::string eventId, Parameters parameters = {}) {
    SendEvent({std::move(eventId), std::move(parameters)});
  }
  // The texts follow the parameters.
  void Send(std::string eventId, Parameters parameters, const TextPairs& texts);
};

}  // namespace kesto
