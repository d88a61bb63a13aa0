/*
 * Translates tracking calls into GameAnalytics events of four kinds: business, design, progression
 * and resource. A Track method takes texts by position or arguments by name, builds an event,
 * directly or through Business or Design, and hands it to the inherited SendEvent; Deliver passes
 * it to the service. Design ids are colon-separated paths, and GameAnalytics takes at most five
 * parts, so some values are joined by a question mark instead. Amounts and session ids arrive as
 * text: a bad amount is logged and dropped, a bad session id throws.
 */
#include "analytics/adaptors/game_analytics_adaptor.h"

#include <cmath>
#include <limits>

#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/runtime/container.h"

namespace kesto {
namespace {

// Names a level the same way in progression and design events, so that a text 0 of 12 gives
// Level_12 in both.
std::string Level(EventTexts e) { return fmt::format("Level_{}", e.Int(0)); }

const char* OnOrOff(EventTexts e) { return e.Flag(0) ? "On" : "Off"; }

// Throws instead of returning a default, so a session event with an unreadable id is never built:
// the argument fails before Design is entered.
float SessionValue(const std::string& sessionID) {
  const auto value = ParseFloat(sessionID);
  if (!value) throw MalformedEvent("the session id is not a number");
  return *value;
}

// Empty for a text that is no number, or too large a one.
std::optional<int> Hundredths(const std::string& amount) {
  const auto units = ParseDouble(amount);
  // The test is a negated <= so that NaN, for which <= is false, is turned away along with amounts
  // past the int range. It must come before the cast below, because an int could not hold a larger
  // value.
  if (!units || !(std::abs(*units * 100) <= std::numeric_limits<int>::max())) return std::nullopt;
  // Rounding matters because the product can fall just short: 19.99 * 100 is 1998.9999999999998 in
  // a double, which lround makes 1999 and a plain cast would make 1998. Negative amounts pass too:
  // -1.50 gives -150.
  return static_cast<int>(std::lround(*units * 100));
}

}  // namespace

// Goes straight to the service, not through SendEvent as the events do.
void GameAnalyticsAdaptor::SetUserId(const std::string& userId) {
  Service<IGameAnalytics>().SetCustomId(userId);
}

void GameAnalyticsAdaptor::TrackLevelStart(EventTexts e) {
  SendEvent(EventArgs::NewProgressionEvent(GAProgressionStatus::Start, Level(e), e.Int(1)));
}

void GameAnalyticsAdaptor::TrackLevelComplete(EventTexts e) {
  SendEvent(EventArgs::NewProgressionEvent(GAProgressionStatus::Complete, Level(e), e.Int(1)));
}

// A failed level carries no score, so the optional one in the event stays empty.
void GameAnalyticsAdaptor::TrackLevelFail(EventTexts e) {
  SendEvent(EventArgs::NewProgressionEvent(GAProgressionStatus::Fail, Level(e)));
}

// Progress is a design event with the progression as its value: level 12 at 40 gives
// Level_Progression:Level_12 with 40. The fallback value is 0.
void GameAnalyticsAdaptor::TrackLevelProgress(EventTexts e) {
  Design("Level_Progression:" + Level(e), e.NumberOr(1, 0));
}

void GameAnalyticsAdaptor::TrackLevelResumed(EventTexts e) {
  Design("Level_Resumed:" + Level(e) + ":" + e[2], e.NumberOr(1, 0));
}

void GameAnalyticsAdaptor::TrackIAPRequested(EventTexts e) { Business(e[0], e[1], e[2], e[3], e[4]); }

// Text 0 is not passed on, so the currency is text 1. The event has no field for the outcome, so
// the status is folded into the item type: with text 6 as 1 and text 3 as gems it reads
// Status1_Product_Typegems.
void GameAnalyticsAdaptor::TrackIAPResponse(EventTexts e) {
  Business(e[1], e[2], "Status" + e[6] + "_Product_Type" + e[3], e[4], e[5]);
}

// A subscription comes without a cart type, so the fixed word Cart_Type fills that field.
void GameAnalyticsAdaptor::TrackSubscriptionRequested(EventTexts e) {
  Business(e[0], e[1], e[2], "Product_Id" + e[3], "Cart_Type");
}

// The status is text 5 here, not 6 as in TrackIAPResponse, because no cart type stands before it.
void GameAnalyticsAdaptor::TrackSubscriptionResponse(EventTexts e) {
  Business(e[1], e[2], "Status" + e[5] + "_Product_Type" + e[3], "Product_Id" + e[4], "Cart_Type");
}

void GameAnalyticsAdaptor::TrackResourceProgression(int amount) {
  SendEvent(
      EventArgs::NewResourceEvent(GAResourceFlowType::Source, "Cash", amount, "GamePlay", "Progression"));
}

void GameAnalyticsAdaptor::TrackResourceAd(int amount) {
  SendEvent(
      EventArgs::NewResourceEvent(GAResourceFlowType::Source, "Cash", amount, "Advertising", "RewardedAd"));
}

void GameAnalyticsAdaptor::TrackRewardedAdTrigger(const std::string& rewardType,
                                                  const std::string& adUnitID) {
  Design("Ad:Rewarded:Trigger:" + adUnitID + ":" + rewardType);
}

void GameAnalyticsAdaptor::TrackRewardedAdImpression(const std::string& rewardType,
                                                     const std::string& adNetwork,
                                                     const std::string& placementId, double revenue,
                                                     const std::string& adUnitID) {
  // The revenue goes on this event alone; the ad unit follows in a second one without a value, so
  // summing the values does not count it twice. Network and placement share one part, which keeps
  // the id at five: Ad, Rewarded, Impression, the reward type, and network?placement.
  Design("Ad:Rewarded:Impression:" + rewardType + ":" + adNetwork + "?" + placementId, revenue);
  Design("Ad:Rewarded:AdUnit:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) {
  Design("Ad:Rewarded:Click:" + adUnitID + ":" + rewardType);
}

void GameAnalyticsAdaptor::TrackRewardedAdDismiss(const std::string& rewardType,
                                                  const std::string& adUnitID) {
  Design("Ad:Rewarded:Dismiss:" + adUnitID + ":" + rewardType);
}

void GameAnalyticsAdaptor::TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) {
  Design("Ad:Rewarded:Reward:" + adUnitID + ":" + rewardType);
}

// The second argument has no part in the id, so requests are grouped by ad unit alone.
void GameAnalyticsAdaptor::TrackRewardedAdRequested(const std::string& adUnitID, const std::string&) {
  Design("Ad:Rewarded:Requested:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackRewardedAdLoaded(const std::string& adUnitID) {
  Design("Ad:Rewarded:Loaded:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackRewardedAdFailed(const std::string& adUnitID, const std::string&) {
  Design("Ad:Rewarded:Failed:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdTrigger(const std::string&, const std::string& adUnitID) {
  Design("Ad:Interstitial:Trigger:" + adUnitID);
}

// The first argument is dropped, as in the other interstitial methods, and the reason ends the id.
void GameAnalyticsAdaptor::TrackInterstitialAdRejected(const std::string&, const std::string& adUnitID,
                                                       const std::string& reason) {
  Design("Ad:Interstitial:Reject:" + adUnitID + ":" + reason);
}

void GameAnalyticsAdaptor::TrackInterstitialAdImpression(const std::string&, const std::string& adNetwork,
                                                         const std::string& placementId, double revenue,
                                                         const std::string& adUnitID) {
  Design("Ad:Interstitial:Impression:" + adNetwork + "?" + placementId, revenue);
  Design("Ad:Interstitial:AdUnit:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdClick(const std::string&, const std::string& adUnitID) {
  Design("Ad:Interstitial:Click:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdDismiss(const std::string&, const std::string& adUnitID) {
  Design("Ad:Interstitial:Dismiss:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdRequested(const std::string&, const std::string& adUnitID,
                                                        const std::string&) {
  Design("Ad:Interstitial:Requested:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdLoaded(const std::string&, const std::string& adUnitID) {
  Design("Ad:Interstitial:Loaded:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackInterstitialAdFailed(const std::string&, const std::string& adUnitID,
                                                     const std::string&) {
  Design("Ad:Interstitial:Failed:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackSettingsVibrationClick(EventTexts e) {
  Design(fmt::format("Settings:Vibration:Click:{}", OnOrOff(e)));
}

void GameAnalyticsAdaptor::TrackSettingsSoundClick(EventTexts e) {
  Design(fmt::format("Settings:Sound:Click:{}", OnOrOff(e)));
}

void GameAnalyticsAdaptor::TrackSettingsGDPRClick(EventTexts) { Design("Settings:GDPR:View:Click"); }

void GameAnalyticsAdaptor::TrackBannerAdImpression(const std::string& adNetwork,
                                                   const std::string& placementId, double revenue,
                                                   const std::string& adUnitID) {
  Design("Ad:Banner:Impression:" + adNetwork + "?" + placementId, revenue);
  Design("Ad:Banner:AdUnit:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackBannerRequested(const std::string& adUnitID, bool autoRefresh,
                                                const std::string&) {
  Design("Ad:Banner:Requested:" + adUnitID + ":" + BoolText(autoRefresh));
}

void GameAnalyticsAdaptor::TrackBannerLoaded(const std::string& adUnitID, bool autoRefresh) {
  Design("Ad:Banner:Loaded:" + adUnitID + ":" + BoolText(autoRefresh));
}

void GameAnalyticsAdaptor::TrackBannerFailed(const std::string& adUnitID, const std::string&,
                                             bool autoRefresh) {
  Design("Ad:Banner:Failed:" + adUnitID + ":" + BoolText(autoRefresh));
}

void GameAnalyticsAdaptor::TrackBannerClick(const std::string& adUnitID) {
  Design("Ad:Banner:Click:" + adUnitID);
}

void GameAnalyticsAdaptor::TrackAdRequestTimeout(AdType adType) {
  // An ad type without a name sends nothing, since the id would otherwise have an empty part:
  // Ad::RequestTimeout.
  if (const auto name = EnumName(adType); !name.empty()) Design(fmt::format("Ad:{}:RequestTimeout", name));
}

void GameAnalyticsAdaptor::TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                                             const std::string&, const std::string& freshMemory,
                                             const std::string&) {
  // The version and memory texts group the event, while the session id travels as its numeric
  // value.
  Design("SDKSession:Start:" + sdkVersion + ":" + freshMemory, SessionValue(sessionID));
}

void GameAnalyticsAdaptor::TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                                           const std::string&, const std::string&, const std::string&) {
  Design("SDKSession:End:" + sdkVersion, SessionValue(sessionID));
}

// The fresh memory is the fifth argument here but the fourth in TrackSessionStart. All of them are
// strings, so a mix-up would still compile.
void GameAnalyticsAdaptor::TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                                                const std::string&, const std::string&,
                                                const std::string& freshMemory, const std::string&) {
  Design("SDKSession:Continue:" + sdkVersion + ":" + freshMemory, SessionValue(sessionID));
}

void GameAnalyticsAdaptor::TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                                             const std::string&, const std::string&, const std::string&) {
  Design("SDKSession:Pause:" + sdkVersion, SessionValue(sessionID));
}

void GameAnalyticsAdaptor::TrackConsentStatusChange(ConsentChangeReason reason,
                                                    ConsentApplicability applicability, bool analyticsConsent,
                                                    bool adConsent) {
  // Question marks keep the four answers in one part. With colons the id would have six parts, one
  // more than GameAnalytics takes.
  Design(fmt::format("Consent:StatusChange:{}?{}?{}?{}", EnumName(reason), EnumName(applicability),
                     BoolText(analyticsConsent), BoolText(adConsent)));
}

void GameAnalyticsAdaptor::TrackConsentPopupOpen(const std::string& reason) {
  Design("Consent:PopupOpen:" + reason);
}

void GameAnalyticsAdaptor::TrackSignUp(const std::string& appVersion, const std::string& deviceModel) {
  Design("SignUp:" + appVersion + ":" + deviceModel);
}

void GameAnalyticsAdaptor::TrackIDFAResponse(const std::string&, const std::string& trackingEnabled,
                                             const std::string& errorMsg) {
  // Only whether there was an error is sent, not its message, which would make a separate id for
  // each wording.
  Design("IDFAResponse:" + trackingEnabled + ":" + BoolText(!errorMsg.empty()));
}

void GameAnalyticsAdaptor::TrackKestoConsentPopupOpened(EventTexts e) {
  Design("Kesto:Consent:Popup:Opened:" + e[0]);
}

void GameAnalyticsAdaptor::TrackKestoConsentPopupResult(EventTexts e) {
  Design("Kesto:Consent:Popup:Result:" + e[0]);
}

void GameAnalyticsAdaptor::TrackATTPopupOpened() { Design("ATT:Popup:Opened"); }

void GameAnalyticsAdaptor::TrackATTPopupResult(EventTexts e) { Design("ATT:Popup:Result:" + e[0]); }

void GameAnalyticsAdaptor::TrackATTBypassResult(EventTexts e) { Design("ATT:Bypass:Result:" + e[0]); }

void GameAnalyticsAdaptor::TrackFakeNativeConsentPopupOpened() { Design("Fake:Native:Popup:Opened"); }

void GameAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(EventTexts e) {
  Design("Fake:Native:Popup:Result:" + e[0]);
}

void GameAnalyticsAdaptor::Business(const std::string& currency, const std::string& amount,
                                    const std::string& itemType, const std::string& itemId,
                                    const std::string& cartType) {
  const auto hundredths = Hundredths(amount);
  // A zero amount still goes out, because the test is for an empty optional and not for 0.
  if (!hundredths) return Log::Info("[TRACK][FAIL] amount FORMAT FAIL:{}", amount);
  SendEvent(EventArgs::NewBusinessEvent(currency, *hundredths, itemType, itemId, cartType));
}

// An absent value stays absent, so an event that is only counted is not reported as 0. A revenue
// given as a double is narrowed to float on the way in.
void GameAnalyticsAdaptor::Design(const std::string& eventName, std::optional<float> value) {
  SendEvent(EventArgs::NewDesignEvent(eventName, value));
}

void GameAnalyticsAdaptor::Deliver(const EventArgs& event) {
  Service<IGameAnalytics>().AddEvent(event.Event());
}

}  // namespace kesto
