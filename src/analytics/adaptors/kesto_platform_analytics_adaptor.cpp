/*
 * Sends tracking calls to KestoPlatform as an event name and a map of texts. Methods with fixed
 * parameters call the inherited Send, while level and custom events go through SendWithPairs,
 * which merges the caller's pairs into the fixed ones, and two of the model results through
 * SendModelResult. Deliver is the last step: it turns the typed values into text and calls the
 * platform. Numbers that arrive in EventTexts are passed on as the texts they came in, without
 * parsing.
 */
#include "analytics/adaptors/kesto_platform_analytics_adaptor.h"

#include "core/util/kesto_extensions.h"
#include "platform/kesto_platform.h"
#include "services/backend/receipts.h"

namespace kesto {
namespace {

constexpr std::string_view kTag = "[Kesto Platform Analytics Adaptor]";

// Visitor that Deliver runs over each parameter value. A type added to the value's variant needs
// an overload here too, or the visit fails to compile or settles for a conversion.
struct AsText {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(int64_t integer) const { return std::to_string(integer); }
  // std::to_string would follow the C locale, which may write a decimal comma, and would cut the
  // number to six decimals.
  std::string operator()(double number) const { return KestoExtensions::ToInvariantFixedPointString(number); }
};

}  // namespace

// The last argument is the number of texts already used: level and score take 0 and 1, so the
// pairs begin at 2.
void KestoPlatformAnalyticsAdaptor::TrackLevelStart(EventTexts e) {
  SendWithPairs("Level_Start", {{"level", e[0]}, {"score", e[1]}}, e, 2);
}

void KestoPlatformAnalyticsAdaptor::TrackLevelComplete(EventTexts e) {
  SendWithPairs("Level_Completed", {{"level", e[0]}, {"score", e[1]}}, e, 2);
}

void KestoPlatformAnalyticsAdaptor::TrackLevelFail(EventTexts e) {
  SendWithPairs("Level_Failed", {{"level", e[0]}, {"progression", e[1]}}, e, 2);
}

// The name uses up text 0 although the map is empty, which is why the start of the pairs is passed
// and not taken from the map's size.
void KestoPlatformAnalyticsAdaptor::TrackCustomEvent(EventTexts e) { SendWithPairs(e[0], {}, e, 1); }

void KestoPlatformAnalyticsAdaptor::TrackLevelProgress(EventTexts e) {
  SendWithPairs("Level_Progression", {{"level_id", e[0]}, {"progression", e[1]}}, e, 2);
}

void KestoPlatformAnalyticsAdaptor::TrackLevelResumed(EventTexts e) {
  SendWithPairs("Level_Resumed", {{"level_id", e[0]}, {"progression", e[1]}, {"resume_source", e[2]}}, e, 3);
}

// The currency goes under currencyCode here, but under currency in the two responses.
void KestoPlatformAnalyticsAdaptor::TrackIAPRequested(EventTexts e) {
  Send("IAP_Requested", {{"currencyCode", e[0]},
                         {"amount", e[1]},
                         {"product_type", e[2]},
                         {"product_id", e[3]},
                         {"cart_type", e[4]}});
}

// Text 0 is the receipt, sent under the key from receipts.h, so the other texts sit one place
// higher than in the request.
void KestoPlatformAnalyticsAdaptor::TrackIAPResponse(EventTexts e) {
  Send("IAP_Response", {{kReceiptKey, e[0]},
                        {"currency", e[1]},
                        {"amount", e[2]},
                        {"product_type", e[3]},
                        {"product_id", e[4]},
                        {"cart_type", e[5]},
                        {"status", e[6]}});
}

// There is no cart type, so the status moves up to text 5.
void KestoPlatformAnalyticsAdaptor::TrackSubscriptionResponse(EventTexts e) {
  Send("Subscription_Response", {{kReceiptKey, e[0]},
                                 {"currency", e[1]},
                                 {"amount", e[2]},
                                 {"product_type", e[3]},
                                 {"product_id", e[4]},
                                 {"status", e[5]}});
}

void KestoPlatformAnalyticsAdaptor::TrackResourceProgression(int amount) {
  // The amount stays a number until Deliver writes it out as text.
  Send("Resource_Progression", {{"Cash", amount}});
}

void KestoPlatformAnalyticsAdaptor::TrackResourceAd(int amount) { Send("Resource_Ad", {{"Cash", amount}}); }

void KestoPlatformAnalyticsAdaptor::TrackSettingsSoundClick(EventTexts e) {
  Log::Info("{} sound event sent", kTag);
  // The base sends the event; this override only adds the log line.
  NamedEventAdaptor::TrackSettingsSoundClick(e);
}

void KestoPlatformAnalyticsAdaptor::TrackHardcoreUserModel(const std::string& probability,
                                                           const TextMap& featureValues) {
  SendModelResult("Hardcore_User_Model_Result", probability, featureValues);
}

void KestoPlatformAnalyticsAdaptor::TrackHighValueUserModel(const std::string& probability,
                                                            const TextMap& featureValues) {
  SendModelResult("High_Value_User_Model_Result", probability, featureValues);
}

void KestoPlatformAnalyticsAdaptor::TrackAdChurnModel(const std::string& pAdChurn,
                                                      const std::string& pIntAdChurn,
                                                      const std::string& pRewAdChurn,
                                                      const std::string& pAdChurnNoReturn,
                                                      const std::string& pIntAdChurnNoReturn,
                                                      const std::string& pRewAdChurnNoReturn) {
  Send("Ad_Churn_Probabilities", {{"p_ad_churn", pAdChurn},
                                  {"p_int_ad_churn", pIntAdChurn},
                                  {"p_rew_ad_churn", pRewAdChurn},
                                  {"p_ad_churn_no_return", pAdChurnNoReturn},
                                  {"p_int_ad_churn_no_return", pIntAdChurnNoReturn},
                                  {"p_rew_ad_churn_no_return", pRewAdChurnNoReturn}});
}

// The session number is the last text, 7, but stands second in the list, so names here cannot be
// matched to texts by counting.
void KestoPlatformAnalyticsAdaptor::TrackSessionStateUpdate(EventTexts e) {
  Send("Session_State_Card_Update", {{"session_id", e[0]},
                                     {"session_no", e[7]},
                                     {"start_time", e[1]},
                                     {"end_time", e[2]},
                                     {"online_duration", e[3]},
                                     {"offline_duration", e[4]},
                                     {"inactive_duration", e[5]},
                                     {"total_duration", e[6]}});
}

void KestoPlatformAnalyticsAdaptor::TrackLevelStateUpdate(EventTexts e) {
  Send("Level_State_Card_Update", {{"level_id", e[0]},
                                   {"attemp_no", e[1]},
                                   {"start_time", e[2]},
                                   {"end_time", e[3]},
                                   {"status", e[4]},
                                   {"online_duration", e[5]},
                                   {"offline_duration", e[6]},
                                   {"inactive_duration", e[7]},
                                   {"total_duration", e[8]}});
}

void KestoPlatformAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(EventTexts e) {
  Send("Fake_Native_Popup_Result", {{"fake_native_result", e[0]}});
}

void KestoPlatformAnalyticsAdaptor::SendWithPairs(const std::string& eventId, TextMap map, EventTexts e,
                                                  size_t firstPair) {
  // The map is this method's own copy, so it can be filled in place. When the pairs cannot be
  // added the whole event is dropped, fixed parameters included, where the Firebase adaptor would
  // still send a level event.
  if (!e.AppendUniquePairs(firstPair, map)) return LogBrokenPairs(kTag);
  Send(eventId, {}, {map.begin(), map.end()});
}

void KestoPlatformAnalyticsAdaptor::SendModelResult(const std::string& eventId,
                                                    const std::string& probability,
                                                    const TextMap& featureValues) {
  TextMap map{{"probability", probability}};
  // Written after the probability, so a feature of the same name would take its place.
  for (const auto& [name, value] : featureValues) map[name] = value;
  Send(eventId, {}, {map.begin(), map.end()});
}

void KestoPlatformAnalyticsAdaptor::Deliver(const NamedEvent& event) {
  if (event.parameters.empty()) return KestoPlatform::TrackAnalyticsEvent(event.eventId);
  TextMap map;
  // Of two parameters with one name the later wins, since the map keeps one value for each name.
  for (const auto& [name, value] : event.parameters) map[name] = std::visit(AsText{}, value);
  KestoPlatform::TrackAnalyticsEvent(event.eventId, std::move(map));
}

}  // namespace kesto
