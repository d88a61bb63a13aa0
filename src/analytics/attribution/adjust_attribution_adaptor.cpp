/*
 * Reports purchases, ad impressions, a level milestone and popup answers to Adjust, and passes
 * Adjust's own results back to the game. Initialize starts the service and subscribes the revenue,
 * impression and level handlers; OnModulesLoaded adds the popup handlers and the handover of the
 * device id. The handlers are free functions that look up their tokens in the module settings on
 * each call, so they hold no state. Game event handlers run behind the guard in Subscribe.
 */
#include "analytics/attribution/adjust_attribution_adaptor.h"

#include "analytics/event_texts.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/ad_module.h"
#include "core/modules/attribution_module.h"
#include "core/modules/machine_learning_module.h"
#include "engine/base/text.h"
#include "engine/runtime/container.h"
#include "engine/storage/json.h"
#include "services/mediation/impression_data.h"

namespace kesto {
namespace {

constexpr int kMilestoneLevel = 20;
// The operating system's status for "the player allows tracking".
constexpr int kTrackingAuthorized = 3;

const IAttributionSettings& AttributionTokens() { return Sdk().AttributionManager().GetSettings(); }
const IAdSettings& AdTokens() { return Sdk().AdManager().GetSettings(); }

void OnLevelPassed(EventTexts) {
  const int level = Sdk().AdManager().LastPlayedLevel();
  const std::string token = AttributionTokens().GetLevel20PassedToken();
  Log::Info("[ADJ] Level Passed: {}, token: {}", level, token);
  // Only a last played level of exactly 20 counts: 19 or 21 is logged and nothing more. An empty
  // token switches the milestone off.
  if (level == kMilestoneLevel && !token.empty()) Service<IAdjust>().TrackEvent({token});
}

// Rewarded impressions share the interstitial's log line.
void TrackImpression(const std::string& token) {
  Log::Info("[ADJ] Interstitial impression, token: {}", token);
  if (!token.empty()) Service<IAdjust>().TrackEvent({token});
}

void OnRewardedImpression() { TrackImpression(AttributionTokens().GetRewardedImpressionToken()); }

void OnInterstitialImpression() { TrackImpression(AttributionTokens().GetInterstitialImpressionToken()); }

void OnImpressionDataEventCallback(const std::string& adUnitId, const ImpressionData& impression) {
  const std::string& json = impression.JsonRepresentation;
  Log::Info("[Adjust Adaptor] Impression data for adunit: {} \n{}", adUnitId, json);
  // The JSON goes to the service as it came. An impression without it is only logged, as there is
  // no revenue to report.
  if (!json.empty()) Service<IAdjust>().TrackAdRevenue(IAdjust::kAdRevenueSourceMopub, json);
}

// Both kinds of purchase have the currency at position 1 and the amount at position 2, but the
// success flag at different places, hence the index. A flag that does not parse counts as false,
// so a doubtful purchase adds no revenue.
void TrackRevenue(const std::string& token, EventTexts e, size_t statusIndex) {
  if (!ParseBool(e[statusIndex]).value_or(false)) return;
  Service<IAdjust>().TrackEvent({token, AdjustEvent::Revenue{.amount = e.Number(2), .currency = e[1]}});
}

// The flag is at position 6 here and at 5 for subscriptions. Adding a text ahead of it in either
// event means changing the matching number.
void OnIAPResponse(EventTexts e) { TrackRevenue(AdTokens().GetAdjustIAPToken(), e, 6); }

void OnSubscriptionResponse(EventTexts e) { TrackRevenue(AdTokens().GetAdjustSubscriptionToken(), e, 5); }

// Group "b" sees the publisher's popup before the operating system's.
void TrackPopupAnswer(const std::string& token, bool publisherPopupFirst, bool authorized) {
  Service<IAdjust>().TrackEvent({.eventToken = token,
                                 .callbackParameters = {{"group", publisherPopupFirst ? "b" : "a"},
                                                        {"response", authorized ? "authorized" : "denied"}}});
}

void OnPrePermissionPopupResult(EventTexts e) {
  if (const auto accepted = ParseBool(e[0])) {
    // An answer to the publisher's popup implies group "b", so the group is fixed and the
    // experiment is not asked.
    TrackPopupAnswer(AdTokens().GetAdjustPrePermissionPromptToken(), true, *accepted);
  }
}

void OnAppleNativePopupResult(EventTexts e) {
  const bool publisherPopupFirst = Sdk().ABTestingManager().GetBool("showKestoConsentFirst");
  if (const auto status = ParseInt(e[0])) {
    // Only status 3 is reported as "authorized"; any other number, such as 0 or 2, becomes
    // "denied". A text that is not a number sends nothing.
    TrackPopupAnswer(AdTokens().GetAdjustApplePopupToken(), publisherPopupFirst,
                     *status == kTrackingAuthorized);
  }
}

// The service retries on its own, so its results ask nothing of us.
void SessionSuccessCallback(const AdjustResult&) {}
void SessionFailureCallback(const AdjustResult&) {}
void EventSuccessCallback(const AdjustResult&) {}
void EventFailureCallback(const AdjustResult&) {}

void OnAdjustConversionValueUpdated(int conversionValue) {
  // Keeps seven significant digits and drops trailing zeros: 1234.56789 becomes "1234.568" and 0.5
  // stays "0.5". From ten million on it switches to an exponent, so 12345678 becomes
  // "1.234568E+07".
  const std::string revenue = fmt::format("{:.7G}", Sdk().MLManager().TotalRevenueUpto());
  Sdk().GameEventManager().IntegrationEvents().NewTrackingEvent(
      "Adjust_Conversion_Value_Updated",
      {{"Conversion_Value", std::to_string(conversionValue)}, {"Total_Revenue", revenue}});
}

}  // namespace

void AdjustAttributionAdaptor::Settings::Describe(Fields& fields) {
  fields("eventBuffering", eventBuffering);
  fields("sendInBackground", sendInBackground);
  fields("launchDeferredDeeplink", launchDeferredDeeplink);
  // The app token is the one field read as required. The secret's four numbered parts below start
  // at 1 in the asset and at 0 in the array.
  fields.Required("appToken", appToken);
  fields("appSecretID", appSecret.id);
  fields("appSecretInfo1", appSecret.info[0]);
  fields("appSecretInfo2", appSecret.info[1]);
  fields("appSecretInfo3", appSecret.info[2]);
  fields("appSecretInfo4", appSecret.info[3]);
  fields("logLevel", logLevel);
  fields("environment", environment);
}

void AdjustAttributionAdaptor::Initialize() {
  Log::Info("[ATTRIBUTION] Adjust Adaptor Initialized");
  // Comes before the subscriptions below, so that an event they catch finds the service started.
  StartService();
  Sdk().AttributionManager().SubscribeImpressionDataEvent({this, OnImpressionDataEventCallback});
  Subscribe(GameEventType::OnIAPResponse, OnIAPResponse);
  Subscribe(GameEventType::OnSubscriptionResponse, OnSubscriptionResponse);
  Sdk().AdManager().SubscribeRewardedAdImpression({this, [](const auto&...) { OnRewardedImpression(); }});
  Sdk().AdManager().SubscribeInterstitialAdImpression(
      {this, [](const auto&...) { OnInterstitialImpression(); }});
  Subscribe(GameEventType::OnLevelPassed, OnLevelPassed);
  _initialized = true;
}

void AdjustAttributionAdaptor::OnAppPause(bool pauseStatus) {
  Log::Info("[ATTRIBUTION] Adjust Paused");
  if (pauseStatus) {
    Service<IAdjust>().OnPause();
  } else {
    Service<IAdjust>().OnResume();
  }
}

void AdjustAttributionAdaptor::OnModulesLoaded() {
  const Ref<AdjustAttributionAdaptor> self = this;
  // The condition matters: HandOverDeviceId reads _attr without a check, so it must not run before
  // a value is there.
  Sdk().DoAfter([self] { return self->_attr.has_value(); }, [self] { self->HandOverDeviceId(); });
  Subscribe(GameEventType::OnKestoConsentPopupResult, OnPrePermissionPopupResult);
  Subscribe(GameEventType::OnATTPopupResult, OnAppleNativePopupResult);
}

void AdjustAttributionAdaptor::StartService() {
  // Works on a copy, so the callbacks set below do not end up in the stored settings. They must be
  // set before Start, which takes the config over.
  AdjustConfig config = _settings;
  config.urlStrategy = AdjustConfig::kUrlStrategyIndia;
  config.sceneName = "Adjust";
  config.sessionSuccess = SessionSuccessCallback;
  config.sessionFailure = SessionFailureCallback;
  config.eventSuccess = EventSuccessCallback;
  config.eventFailure = EventFailureCallback;
  config.attributionChanged = {this, &AdjustAttributionAdaptor::AttributionChangedCallback};
  config.conversionValueUpdated = {this, OnAdjustConversionValueUpdated};
  Service<IAdjust>().Start(std::move(config));
}

void AdjustAttributionAdaptor::Subscribe(GameEventType event, void (*handler)(EventTexts)) {
  // Captures the event and the handler by value, because the subscription outlives this call. The
  // event's name is passed along to identify the event that DropIfMalformed is handling.
  const auto guarded = [event, handler](const EventData& texts) {
    DropIfMalformed(EnumName(event), [&] { handler(texts); });
  };
  Sdk().GameEventManager().SubscribeGameEvent(event, {this, guarded});
}

void AdjustAttributionAdaptor::HandOverDeviceId() const {
  Log::Info("[ADJUST] AttributionChangedCallback: {}", _attr->adid);
  // Passes the id on as an ad provider event, so this class needs to know nothing about who uses
  // it.
  Sdk().AdManager().DispatchAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet, {_attr->adid});
}

}  // namespace kesto
