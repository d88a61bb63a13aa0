/*
 * Turns typed tracking calls into named events with keys and values, for subclasses that report
 * them to a service. Apart from TrackExternalEvent, which forwards to another tracking call, each
 * tracking method picks an event name and its keys and passes them to Send. Send wraps them in a
 * NamedEvent for the inherited SendEvent, which delivers at once if the adaptor is ready and its
 * queue is empty, and otherwise queues the event until ClearQueue. The methods keep no state of
 * their own, so calls need no order beyond the one in which the events should arrive. A changed
 * name or key reaches the service as a different event or field.
 */
#include "analytics/adaptors/named_event_adaptor.h"

#include "engine/base/enum_names.h"
#include "engine/base/text.h"

namespace kesto {

// The texts are read by position, so the caller's order is part of the contract: currency, amount,
// product type, product id. The amount stays text here, unlike the revenue of the ad impressions,
// which is passed on as a double.
void NamedEventAdaptor::TrackSubscriptionRequested(EventTexts e) {
  Send("Subscription_Requested",
       {{"currency", e[0]}, {"amount", e[1]}, {"product_type", e[2]}, {"product_id", e[3]}});
}

// Both arguments are strings, so swapping them at a call site compiles and merely files each value
// under the other's key. The same holds for the other tracking calls that take several strings.
void NamedEventAdaptor::TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID) {
  Send("Ad_Rewarded_Trigger", {{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                                  const std::string& placementId, double revenue,
                                                  const std::string& adUnitID) {
  // Revenue goes in as a number, not as formatted text, which leaves it to each subclass's Deliver
  // how the service gets it. No currency goes with it, so a reader of the event has to know the
  // unit from elsewhere.
  Send("Ad_Rewarded_Impression", {{"reward_type", rewardType},
                                  {"ad_network", adNetwork},
                                  {"placement_id", placementId},
                                  {"revenue", revenue},
                                  {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) {
  Send("Ad_Rewarded_Click", {{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID) {
  Send("Ad_Rewarded_Dismiss", {{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) {
  Send("Ad_Rewarded_Reward", {{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

// Requested, loaded and failed events carry no reward type, because these calls are not given one.
// The ad unit id is the key they share with the trigger, impression, click, dismiss and reward
// events.
void NamedEventAdaptor::TrackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords) {
  Send("Ad_Rewarded_Requested", {{"ad_unit_id", adUnitID}, {"keywords", keywords}});
}

void NamedEventAdaptor::TrackRewardedAdLoaded(const std::string& adUnitID) {
  Send("Ad_Rewarded_Loaded", {{"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) {
  Send("Ad_Rewarded_Failed", {{"ad_unit_id", adUnitID}, {"reason", reason}});
}

// The pairs need not follow the argument order, since each value is tied to its key by name. Here
// the ad unit id is listed first although the context is the first argument.
void NamedEventAdaptor::TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnitID) {
  Send("Ad_Interstitial_Trigger", {{"ad_unit_id", adUnitID}, {"context", context}});
}

// The event name ends in "Reject", not "Rejected" like the method, so search for the literal when
// tracing it in reports.
void NamedEventAdaptor::TrackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                                    const std::string& reason) {
  Send("Ad_Interstitial_Reject", {{"ad_unit_id", adUnitID}, {"reason", reason}, {"context", context}});
}

void NamedEventAdaptor::TrackInterstitialAdImpression(const std::string& context,
                                                      const std::string& adNetwork,
                                                      const std::string& placementId, double revenue,
                                                      const std::string& adUnitID) {
  Send("Ad_Interstitial_Impression", {{"ad_network", adNetwork},
                                      {"placement_id", placementId},
                                      {"revenue", revenue},
                                      {"ad_unit_id", adUnitID},
                                      {"context", context}});
}

void NamedEventAdaptor::TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID) {
  Send("Ad_Interstitial_Click", {{"ad_unit_id", adUnitID}, {"context", context}});
}

void NamedEventAdaptor::TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnitID) {
  Send("Ad_Interstitial_Dismiss", {{"ad_unit_id", adUnitID}, {"context", context}});
}

// This event and the loaded and failed ones name the context "ad_context", while trigger, reject,
// impression, click and dismiss use "context". A report that follows one interstitial from request
// to dismissal has to read both keys.
void NamedEventAdaptor::TrackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                                     const std::string& keywords) {
  Send("Ad_Interstitial_Requested",
       {{"ad_context", context}, {"ad_unit_id", adUnitID}, {"keywords", keywords}});
}

void NamedEventAdaptor::TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID) {
  Send("Ad_Interstitial_Loaded", {{"ad_context", context}, {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                                  const std::string& reason) {
  Send("Ad_Interstitial_Failed", {{"ad_context", context}, {"ad_unit_id", adUnitID}, {"reason", reason}});
}

// The new state is in the event name and no parameter is sent: a true flag at position 0 gives
// "Settings_Vibration_On_Click", a false one the "Off" event. Counting all clicks therefore means
// adding up two events.
void NamedEventAdaptor::TrackSettingsVibrationClick(EventTexts e) {
  Send(e.Flag(0) ? "Settings_Vibration_On_Click" : "Settings_Vibration_Off_Click");
}

// Works like the vibration click, but a subclass may report sound in its own way:
// KestoPlatformAnalyticsAdaptor overrides this method, so a change here does not reach it.
void NamedEventAdaptor::TrackSettingsSoundClick(EventTexts e) {
  Send(e.Flag(0) ? "Settings_Sound_On_Click" : "Settings_Sound_Off_Click");
}

void NamedEventAdaptor::TrackSettingsGDPRClick(EventTexts) { Send("Settings_GDPR_View_Click"); }

void NamedEventAdaptor::TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId,
                                                double revenue, const std::string& adUnitID) {
  Send("Ad_Banner_Impression", {{"ad_network", adNetwork},
                                {"placement_id", placementId},
                                {"revenue", revenue},
                                {"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackBannerRequested(const std::string& adUnitID, bool autoRefresh,
                                             const std::string& keywords) {
  // The flag goes through BoolText because it is reported as text. The loaded and failed events do
  // the same, so the three can be compared on "auto_refresh".
  Send("Ad_Banner_Requested",
       {{"ad_unit_id", adUnitID}, {"auto_refresh", BoolText(autoRefresh)}, {"keywords", keywords}});
}

void NamedEventAdaptor::TrackBannerLoaded(const std::string& adUnitID, bool autoRefresh) {
  Send("Ad_Banner_Loaded", {{"ad_unit_id", adUnitID}, {"auto_refresh", BoolText(autoRefresh)}});
}

void NamedEventAdaptor::TrackBannerFailed(const std::string& adUnitID, const std::string& reason,
                                          bool autoRefresh) {
  Send("Ad_Banner_Failed",
       {{"ad_unit_id", adUnitID}, {"reason", reason}, {"auto_refresh", BoolText(autoRefresh)}});
}

void NamedEventAdaptor::TrackBannerClick(const std::string& adUnitID) {
  Send("Ad_Banner_Click", {{"ad_unit_id", adUnitID}});
}

void NamedEventAdaptor::TrackAdRequestTimeout(AdType adType) {
  // The ad type becomes part of the event name, so a type whose name were "Banner" would give
  // "Ad_Banner_Request_Timeout". A value with an empty name sends nothing, since it would
  // otherwise create the meaningless event "Ad__Request_Timeout".
  if (const auto name = EnumName(adType); !name.empty()) Send(fmt::format("Ad_{}_Request_Timeout", name));
}

// The session number is the last argument in all four session calls but is listed right after the
// session id in the event. Keep the pairing by name when adding a field, as all the arguments are
// strings.
void NamedEventAdaptor::TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                                          const std::string& startTime, const std::string& freshMemory,
                                          const std::string& sessionNo) {
  Send("SDKSession_Start", {{"sdk_version", sdkVersion},
                            {"session_id", sessionID},
                            {"session_no", sessionNo},
                            {"start_time", startTime},
                            {"fresh_memory", freshMemory}});
}

void NamedEventAdaptor::TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                                        const std::string& endTime, const std::string& duration,
                                        const std::string& sessionNo) {
  Send("SDKSession_End", {{"sdk_version", sdkVersion},
                          {"session_id", sessionID},
                          {"session_no", sessionNo},
                          {"end_time", endTime},
                          {"duration", duration}});
}

// The only session event with both a duration and the fresh memory: start has no duration, while
// pause and end have no fresh memory. Each of the four also names its time differently, here
// "continue_time".
void NamedEventAdaptor::TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                                             const std::string& continueTime, const std::string& duration,
                                             const std::string& freshMemory, const std::string& sessionNo) {
  Send("SDKSession_Continue", {{"sdk_version", sdkVersion},
                               {"session_id", sessionID},
                               {"session_no", sessionNo},
                               {"continue_time", continueTime},
                               {"duration", duration},
                               {"fresh_memory", freshMemory}});
}

void NamedEventAdaptor::TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                                          const std::string& pauseTime, const std::string& duration,
                                          const std::string& sessionNo) {
  Send("SDKSession_Pause", {{"sdk_version", sdkVersion},
                            {"session_id", sessionID},
                            {"session_no", sessionNo},
                            {"pause_time", pauseTime},
                            {"duration", duration}});
}

void NamedEventAdaptor::TrackConsentStatusChange(ConsentChangeReason reason,
                                                 ConsentApplicability applicability, bool analyticsConsent,
                                                 bool adConsent) {
  // The enum names are copied into strings to serve as parameter values. There is no check for an
  // empty name as in TrackAdRequestTimeout, because here the name is only a value and the event
  // still tells the two consents.
  Send("Consent_Status_Change", {{"reason", std::string(EnumName(reason))},
                                 {"applicability", std::string(EnumName(applicability))},
                                 {"analytics_consent", BoolText(analyticsConsent)},
                                 {"ad_consent", BoolText(adConsent)}});
}

void NamedEventAdaptor::TrackConsentPopupOpen(const std::string& reason) {
  Send("Consent_Popup_Open", {{"reason", reason}});
}

void NamedEventAdaptor::TrackAdChurnSegments(const std::string& pSerialChurner,
                                             const std::string& pAdTolerator, const std::string& pIntAdChurn,
                                             const std::string& pIntAdChurnNoReturn) {
  Send("Ad_Churner_Segment_Assignment", {{"p_serial_churner", pSerialChurner},
                                         {"p_ad_tolerator", pAdTolerator},
                                         {"p_int_ad_churn", pIntAdChurn},
                                         {"p_int_ad_churn_no_return", pIntAdChurnNoReturn}});
}

void NamedEventAdaptor::TrackSignUp(const std::string& appVersion, const std::string& deviceModel) {
  Send("Sign_Up", {{"app_version", appVersion}, {"device_model", deviceModel}});
}

void NamedEventAdaptor::TrackIDFAResponse(const std::string& advertisingId,
                                          const std::string& trackingEnabled, const std::string& errorMsg) {
  Send("IDFA_Response",
       {{"advertising_id", advertisingId}, {"tracking_enabled", trackingEnabled}, {"error", errorMsg}});
}

// From here on, calls that take EventTexts and report a single value read position 0; further
// texts would be ignored.
void NamedEventAdaptor::TrackKestoConsentPopupOpened(EventTexts e) {
  Send("Kesto_Consent_Popup_Opened", {{"popup_open_count", e[0]}});
}

void NamedEventAdaptor::TrackKestoConsentPopupResult(EventTexts e) {
  Send("Kesto_Consent_Popup_Result", {{"kesto_consent_result", e[0]}});
}

void NamedEventAdaptor::TrackATTPopupOpened() { Send("ATT_Popup_Opened"); }

void NamedEventAdaptor::TrackATTPopupResult(EventTexts e) {
  Send("ATT_Popup_Result", {{"att_result", e[0]}});
}

// Shares the key "att_result" with TrackATTPopupResult, so only the event name tells whether the
// result came from the popup or from the bypass.
void NamedEventAdaptor::TrackATTBypassResult(EventTexts e) {
  Send("ATT_Bypass_Result", {{"att_result", e[0]}});
}

void NamedEventAdaptor::TrackFakeNativeConsentPopupOpened() { Send("Fake_Native_Popup_Opened"); }

// The whole configuration travels as one text under one key. It is neither parsed nor shortened
// here, so any limit on its length has to be met by the caller or in Deliver.
void NamedEventAdaptor::TrackRemoteConfigValues(EventTexts e) {
  Send("Remote_Configs_Fetched", {{"config_json", e[0]}});
}

// TrackCustomEvent is virtual, so this reaches the subclass's own version: an external event gets
// exactly the treatment that the subclass gives to custom events.
void NamedEventAdaptor::TrackExternalEvent(EventTexts e) { TrackCustomEvent(e); }

void NamedEventAdaptor::Send(std::string eventId, Parameters parameters, const TextPairs& texts) {
  // Names are not compared, so a text with the name of an existing parameter leaves two entries. A
  // subclass whose service wants unique keys must settle that before calling. Two parameters and
  // three texts give five entries, the texts last and in their own order.
  for (const auto& [name, value] : texts) parameters.push_back({name, value});
  // With two arguments this picks the inline overload in the header, not this one again. Giving
  // the texts a default value would make such calls ambiguous.
  Send(std::move(eventId), std::move(parameters));
}

}  // namespace kesto
