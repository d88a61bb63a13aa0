/*
 * Sits between the queue of QueuedAdaptor and the adaptors of single services, and settles the
 * event names and keys that those services have in common. Tracking calls end in Send, which
 * builds a NamedEvent and passes it to SendEvent to be delivered or queued. The class stays
 * abstract, because Deliver is left to the subclass that knows the service. A subclass overrides a
 * tracking call only where its service needs another name or other keys.
 */
#pragma once

#include "analytics/adaptors/queued_adaptor.h"
#include "services/analytics/named_event.h"

namespace kesto {

// The events that the publisher's backend and Firebase Analytics take under the same names and keys.
class NamedEventAdaptor : public QueuedAdaptor<NamedEvent> {
 public:
  using QueuedAdaptor::QueuedAdaptor;

  // Expects four texts; the definition gives their order.
  void TrackSubscriptionRequested(EventTexts e) override;

  // The rewarded calls put the reward type first where they have one, whereas the interstitial
  // calls put the context first. The ad unit id comes last, except in the requested and failed
  // calls.
  void TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                 const std::string& placementId, double revenue,
                                 const std::string& adUnitID) override;
  void TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords) override;
  void TrackRewardedAdLoaded(const std::string& adUnitID) override;
  void TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) override;

  // The context is the first argument throughout the interstitial calls, but the key it is sent
  // under depends on the event.
  void TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnitID) override;
  void TrackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                   const std::string& reason) override;
  void TrackInterstitialAdImpression(const std::string& context, const std::string& adNetwork,
                                     const std::string& placementId, double revenue,
                                     const std::string& adUnitID) override;
  void TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID) override;
  void TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnitID) override;
  void TrackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                    const std::string& keywords) override;
  void TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID) override;
  void TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                 const std::string& reason) override;

  // Position 0 holds the new state as a flag. The GDPR click below takes texts only to match the
  // base class and ignores them.
  void TrackSettingsVibrationClick(EventTexts e) override;
  void TrackSettingsSoundClick(EventTexts e) override;
  void TrackSettingsGDPRClick(EventTexts) override;

  // Banner calls take neither a context nor a reward type. Auto refresh is passed for requests,
  // loads and failures, but not for impressions and clicks.
  void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                               const std::string& adUnitID) override;
  void TrackBannerRequested(const std::string& adUnitID, bool autoRefresh,
                            const std::string& keywords) override;
  void TrackBannerLoaded(const std::string& adUnitID, bool autoRefresh) override;
  void TrackBannerFailed(const std::string& adUnitID, const std::string& reason, bool autoRefresh) override;
  void TrackBannerClick(const std::string& adUnitID) override;
  // May send nothing, namely when the ad type has no name.
  void TrackAdRequestTimeout(AdType adType) override;

  // Times, durations and the session number arrive as finished text; nothing here formats or
  // checks them.
  void TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                         const std::string& startTime, const std::string& freshMemory,
                         const std::string& sessionNo) override;
  void TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                       const std::string& endTime, const std::string& duration,
                       const std::string& sessionNo) override;
  void TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                            const std::string& continueTime, const std::string& duration,
                            const std::string& freshMemory, const std::string& sessionNo) override;
  void TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                         const std::string& pauseTime, const std::string& duration,
                         const std::string& sessionNo) override;

  // Takes both consents in one call, so that one event shows the full state after a change and not
  // just the part that changed.
  void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                bool analyticsConsent, bool adConsent) override;
  void TrackConsentPopupOpen(const std::string& reason) override;
  void TrackAdChurnSegments(const std::string& pSerialChurner, const std::string& pAdTolerator,
                            const std::string& pIntAdChurn, const std::string& pIntAdChurnNoReturn) override;
  void TrackSignUp(const std::string& appVersion, const std::string& deviceModel) override;
  void TrackIDFAResponse(const std::string& advertisingId, const std::string& trackingEnabled,
                         const std::string& errorMsg) override;

  // Popup openings differ in what they report: this one carries a count at position 0, while the
  // ATT and fake native ones take no arguments.
  void TrackKestoConsentPopupOpened(EventTexts e) override;
  void TrackKestoConsentPopupResult(EventTexts e) override;
  void TrackATTPopupOpened() override;
  void TrackATTPopupResult(EventTexts e) override;
  void TrackATTBypassResult(EventTexts e) override;
  void TrackFakeNativeConsentPopupOpened() override;

  void TrackRemoteConfigValues(EventTexts e) override;
  // Needs no override for a new service as long as TrackCustomEvent has one.
  void TrackExternalEvent(EventTexts e) override;

 protected:
  using Parameters = std::vector<EventParameter>;

  // Both arguments are taken by value and moved on, because SendEvent may store the event in the
  // queue long after this call has returned. Without parameters the event consists of its name
  // alone.
  void Send(std::string eventId, Parameters parameters = {}) {
    SendEvent({std::move(eventId), std::move(parameters)});
  }
  // The texts follow the parameters.
  void Send(std::string eventId, Parameters parameters, const TextPairs& texts);
};

}  // namespace kesto
