/*
 * Declares the adaptor that feeds GameAnalytics from the game's tracking calls. Its Track methods
 * build events, directly or through the two private helpers, and give them to the queue base,
 * which comes back to Deliver to send them. The adaptor has no fields of its own: an event is
 * complete when it is built, and what has to wait does so in the base. Arguments come in two
 * forms: EventTexts read by position, and named arguments, where a parameter left unnamed is one
 * that is not sent.
 */
#pragma once

#include "analytics/adaptors/game_analytics_event_args.h"
#include "analytics/adaptors/queued_adaptor.h"

namespace kesto {

// GameAnalytics. Purchases, levels and earned cash have event kinds of their own there; everything else is a
// design event whose id carries the data. Custom events, state cards and model results are not sent.
class GameAnalyticsAdaptor : public QueuedAdaptor<GameAnalyticsEventArgs> {
 public:
  using EventType = EventArgs::EventType;
  using QueuedAdaptor::QueuedAdaptor;

  void SetUserId(const std::string& userId) override;

  // Text 0 is the level and text 1 the score, both read as integers; a completion uses the same
  // two.
  void TrackLevelStart(EventTexts e) override;
  void TrackLevelComplete(EventTexts e) override;
  // Reads the level alone; no score goes out.
  void TrackLevelFail(EventTexts e) override;
  // Progress and resume go out as design events, with text 1 as the value and 0 as its fallback.
  void TrackLevelProgress(EventTexts e) override;
  void TrackLevelResumed(EventTexts e) override;

  // The texts are currency, amount, item type, item id and cart type. The amount is in whole
  // units, such as 4.99, and is sent in hundredths, as 499.
  void TrackIAPRequested(EventTexts e) override;
  // A response has one more text in front, so its currency is text 1; the status is text 6 here
  // and text 5 for a subscription.
  void TrackIAPResponse(EventTexts e) override;
  void TrackSubscriptionRequested(EventTexts e) override;
  void TrackSubscriptionResponse(EventTexts e) override;
  // Cash amounts are sent as they are, not turned into hundredths as prices are.
  void TrackResourceProgression(int amount) override;
  void TrackResourceAd(int amount) override;

  void TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID) override;
  // Sends two events, one with the revenue and one for the ad unit.
  void TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                 const std::string& placementId, double revenue,
                                 const std::string& adUnitID) override;
  void TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) override;
  void TrackRewardedAdRequested(const std::string& adUnitID, const std::string&) override;
  void TrackRewardedAdLoaded(const std::string& adUnitID) override;
  void TrackRewardedAdFailed(const std::string& adUnitID, const std::string&) override;

  void TrackInterstitialAdTrigger(const std::string&, const std::string& adUnitID) override;
  void TrackInterstitialAdRejected(const std::string&, const std::string& adUnitID,
                                   const std::string& reason) override;
  void TrackInterstitialAdImpression(const std::string&, const std::string& adNetwork,
                                     const std::string& placementId, double revenue,
                                     const std::string& adUnitID) override;
  void TrackInterstitialAdClick(const std::string&, const std::string& adUnitID) override;
  void TrackInterstitialAdDismiss(const std::string&, const std::string& adUnitID) override;
  void TrackInterstitialAdRequested(const std::string&, const std::string& adUnitID,
                                    const std::string&) override;
  void TrackInterstitialAdLoaded(const std::string&, const std::string& adUnitID) override;
  void TrackInterstitialAdFailed(const std::string&, const std::string& adUnitID,
                                 const std::string&) override;

  // Text 0 is read as a flag and becomes On or Off at the end of the id.
  void TrackSettingsVibrationClick(EventTexts e) override;
  void TrackSettingsSoundClick(EventTexts e) override;
  void TrackSettingsGDPRClick(EventTexts) override;

  void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                               const std::string& adUnitID) override;
  void TrackBannerRequested(const std::string& adUnitID, bool autoRefresh, const std::string&) override;
  void TrackBannerLoaded(const std::string& adUnitID, bool autoRefresh) override;
  void TrackBannerFailed(const std::string& adUnitID, const std::string&, bool autoRefresh) override;
  void TrackBannerClick(const std::string& adUnitID) override;
  // An ad type without a name is passed over in silence.
  void TrackAdRequestTimeout(AdType adType) override;

  // In all four session methods sessionID must read as a number; otherwise MalformedEvent is
  // thrown and nothing is sent.
  void TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID, const std::string&,
                         const std::string& freshMemory, const std::string&) override;
  void TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID, const std::string&,
                       const std::string&, const std::string&) override;
  void TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID, const std::string&,
                            const std::string&, const std::string& freshMemory, const std::string&) override;
  void TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID, const std::string&,
                         const std::string&, const std::string&) override;

  void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                bool analyticsConsent, bool adConsent) override;
  void TrackConsentPopupOpen(const std::string& reason) override;
  void TrackSignUp(const std::string& appVersion, const std::string& deviceModel) override;
  // An empty errorMsg means that there was no error; only that fact is sent, not the text.
  void TrackIDFAResponse(const std::string&, const std::string& trackingEnabled,
                         const std::string& errorMsg) override;

  void TrackKestoConsentPopupOpened(EventTexts e) override;
  void TrackKestoConsentPopupResult(EventTexts e) override;
  void TrackATTPopupOpened() override;
  void TrackATTPopupResult(EventTexts e) override;
  void TrackATTBypassResult(EventTexts e) override;
  void TrackFakeNativeConsentPopupOpened() override;
  void TrackFakeNativeConsentPopupResult(EventTexts e) override;

 private:
  // The amount is still text here: Business parses it, and logs it and drops the event when it is
  // no number or too large.
  void Business(const std::string& currency, const std::string& amount, const std::string& itemType,
                const std::string& itemId, const std::string& cartType);
  // Leave the value out for an event that is only counted; 0 would be a value of its own.
  void Design(const std::string& eventName, std::optional<float> value = {});
  void Deliver(const EventArgs& event) override;
};

}  // namespace kesto
