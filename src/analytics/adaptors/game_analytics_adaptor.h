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

  void SetUserId(Text userId) override;

  void TrackLevelStart(EventTexts e) override;
  void TrackLevelComplete(EventTexts e) override;
  void TrackLevelFail(EventTexts e) override;
  void TrackLevelProgress(EventTexts e) override;
  void TrackLevelResumed(EventTexts e) override;

  void TrackIAPRequested(EventTexts e) override;
  void TrackIAPResponse(EventTexts e) override;
  void TrackSubscriptionRequested(EventTexts e) override;
  void TrackSubscriptionResponse(EventTexts e) override;
  void TrackResourceProgression(int amount) override;
  void TrackResourceAd(int amount) override;

  void TrackRewardedAdTrigger(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdImpression(Text rewardType, Text adNetwork, Text placementId, double revenue,
                                 Text adUnitID) override;
  void TrackRewardedAdClick(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdDismiss(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdReward(Text rewardType, Text adUnitID) override;
  void TrackRewardedAdRequested(Text adUnitID, Text) override;
  void TrackRewardedAdLoaded(Text adUnitID) override;
  void TrackRewardedAdFailed(Text adUnitID, Text) override;

  void TrackInterstitialAdTrigger(Text, Text adUnitID) override;
  void TrackInterstitialAdRejected(Text, Text adUnitID, Text reason) override;
  void TrackInterstitialAdImpression(Text, Text adNetwork, Text placementId, double revenue,
                                     Text adUnitID) override;
  void TrackInterstitialAdClick(Text, Text adUnitID) override;
  void TrackInterstitialAdDismiss(Text, Text adUnitID) override;
  void TrackInterstitialAdRequested(Text, Text adUnitID, Text) override;
  void TrackInterstitialAdLoaded(Text, Text adUnitID) override;
  void TrackInterstitialAdFailed(Text, Text adUnitID, Text) override;

  void TrackSettingsVibrationClick(EventTexts e) override;
  void TrackSettingsSoundClick(EventTexts e) override;
  void TrackSettingsGDPRClick(EventTexts) override;

  void TrackBannerAdImpression(Text adNetwork, Text placementId, double revenue, Text adUnitID) override;
  void TrackBannerRequested(Text adUnitID, bool autoRefresh, Text) override;
  void TrackBannerLoaded(Text adUnitID, bool autoRefresh) override;
  void TrackBannerFailed(Text adUnitID, Text, bool autoRefresh) override;
  void TrackBannerClick(Text adUnitID) override;
  void TrackAdRequestTimeout(AdType adType) override;

  void TrackSessionStart(Text sdkVersion, Text sessionID, Text, Text freshMemory, Text) override;
  void TrackSessionEnd(Text sdkVersion, Text sessionID, Text, Text, Text) override;
  void TrackSessionContinue(Text sdkVersion, Text sessionID, Text, Text, Text freshMemory, Text) override;
  void TrackSessionPause(Text sdkVersion, Text sessionID, Text, Text, Text) override;

  void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                bool analyticsConsent, bool adConsent) override;
  void TrackConsentPopupOpen(Text reason) override;
  void TrackSignUp(Text appVersion, Text deviceModel) override;
  void TrackIDFAResponse(Text, Text trackingEnabled, Text errorMsg) override;

  void TrackKestoConsentPopupOpened(EventTexts e) override;
  void TrackKestoConsentPopupResult(EventTexts e) override;
  void TrackATTPopupOpened() override;
  void TrackATTPopupResult(EventTexts e) override;
  void TrackATTBypassResult(EventTexts e) override;
  void TrackFakeNativeConsentPopupOpened() override;
  void TrackFakeNativeConsentPopupResult(EventTexts e) override;

 private:
  void Business(Text currency, Text amount, Text itemType, Text itemId, Text cartType);
  void Design(Text eventName, std::optional<float> value = {});
  void Deliver(const EventArgs& event) override;
};

}  // namespace kesto
