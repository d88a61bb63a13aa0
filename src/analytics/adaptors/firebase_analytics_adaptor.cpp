/*
 * Turns the game's tracking calls into named Firebase events with typed parameters. A Track method
 * picks texts by position, gives them parameter names and passes them to the inherited Send, and
 * Deliver is the step that reaches the Firebase service. Level events go through SendLevelEvent,
 * which adds the caller's own name and value pairs after the fixed ones; earned cash goes through
 * SendCashEarned. The user id takes a path of its own, straight to the services.
 */
#include "analytics/adaptors/firebase_analytics_adaptor.h"

#include "engine/runtime/container.h"
#include "platform/kesto_platform.h"
#include "services/analytics/firebase_analytics.h"

namespace kesto {
namespace {

using Firebase = IFirebaseAnalytics;

constexpr std::string_view kTag = "[Firebase Analytics Adaptor]";

}  // namespace

void FirebaseAnalyticsAdaptor::SetUserId(const std::string& userId) {
  Log::Info("[TRACK] Firebase User Id is set to: {}", userId);
  Service<IFirebaseAnalytics>().SetUserId(userId);
  // The lambda holds its own copy of the id, because userId is a reference that may be gone by the
  // time the main thread runs it.
  KestoPlatform::RunFromMainThread([userId] { Service<ICrashlytics>().SetUserId(userId); });
}

void FirebaseAnalyticsAdaptor::TrackLevelStart(EventTexts e) {
  SendLevelEvent(Firebase::kEventLevelStart,
                 {{Firebase::kParameterLevel, e.Int(0)}, {Firebase::kParameterScore, e.Int(1)}}, e);
}

void FirebaseAnalyticsAdaptor::TrackLevelComplete(EventTexts e) {
  SendLevelEvent(Firebase::kEventLevelUp,
                 {{Firebase::kParameterLevel, e.Int(0)}, {Firebase::kParameterScore, e.Int(1)}}, e);
}

void FirebaseAnalyticsAdaptor::TrackLevelFail(EventTexts e) {
  SendLevelEvent(Firebase::kEventLevelEnd,
                 {{Firebase::kParameterLevel, e.Int(0)}, {"Progression", e.NumberOr(1, 0)}}, e);
}

void FirebaseAnalyticsAdaptor::TrackCustomEvent(EventTexts e) {
  // Text 0 is the event's name, so the pairs start at 1. A name left without a value drops the
  // whole event here, unlike in SendLevelEvent.
  if (e.EndsInLoneName(1)) return LogBrokenPairs(kTag);
  Send(e[0], {}, e.PairsFrom(1));
}

void FirebaseAnalyticsAdaptor::TrackLevelProgress(EventTexts e) {
  SendLevelEvent("Level_Progression", {{"level_id", e.Int(0)}, {"progression", e.NumberOr(1, 0)}}, e);
}

void FirebaseAnalyticsAdaptor::TrackLevelResumed(EventTexts e) {
  SendLevelEvent("Level_Resumed",
                 {{"level_id", e.Int(0)}, {"progression", e.NumberOr(1, 0)}, {"resume_source", e[2]}}, e);
}

void FirebaseAnalyticsAdaptor::TrackIAPRequested(EventTexts e) {
  Send("IAP_Requested",
       {{"currency", e[0]}, {"amount", e[1]}, {"item_type", e[2]}, {"item_id", e[3]}, {"cart_type", e[4]}});
}

// Text 0 is left out, so the positions run one higher than in TrackIAPRequested: the currency is
// text 1 here and text 0 there.
void FirebaseAnalyticsAdaptor::TrackIAPResponse(EventTexts e) {
  Send("IAP_Response", {{"currency", e[1]},
                        {"amount", e[2]},
                        {"product_type", e[3]},
                        {"product_id", e[4]},
                        {"cart_type", e[5]},
                        {"status", e[6]}});
}

void FirebaseAnalyticsAdaptor::TrackSubscriptionResponse(EventTexts e) {
  Send(
      "Subscription_Response",
      {{"currency", e[1]}, {"amount", e[2]}, {"product_type", e[3]}, {"product_id", e[4]}, {"status", e[5]}});
}

void FirebaseAnalyticsAdaptor::TrackResourceProgression(int amount) { SendCashEarned(amount, "Progression"); }

void FirebaseAnalyticsAdaptor::TrackResourceAd(int amount) { SendCashEarned(amount, "Advertising"); }

void FirebaseAnalyticsAdaptor::TrackHardcoreUserModel(const std::string& probability,
                                                      const TextMap& /*featureValues*/) {
  Send("Hardcore_User_Model_Result", {{"probability", probability}});
}

void FirebaseAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(EventTexts e) {
  Send("Fake_Native_Popup_Result", {{"fake_native_popup_result", e[0]}});
}

void FirebaseAnalyticsAdaptor::SendLevelEvent(const std::string& eventId, const Parameters& fixed,
                                              EventTexts e) {
  if (e.EndsInLoneName(fixed.size())) LogBrokenPairs(kTag);
  // The fixed parameters must stand for the first texts, one each, since their count is where the
  // pairs begin: two for a level start, so pairs from text 2; three for a resume, so pairs from
  // text 3.
  Send(eventId, fixed, e.PairsFrom(fixed.size()));
}

void FirebaseAnalyticsAdaptor::SendCashEarned(int amount, const std::string& source) {
  Send(Firebase::kEventEarnVirtualCurrency, {{Firebase::kParameterVirtualCurrencyName, "Cash"},
                                             {Firebase::kParameterQuantity, amount},
                                             {Firebase::kParameterSource, source}});
}

void FirebaseAnalyticsAdaptor::Deliver(const NamedEvent& event) {
  Service<IFirebaseAnalytics>().LogEvent(event);
}

}  // namespace kesto
