/*
 * Turns events of the game, UI, ad, A/B testing and consent modules into calls on the registered
 * analytics adaptors. Game and UI events arrive as arrays of texts and are driven by tables of
 * Routes, which Follow checks, logs and dispatches. Ad events arrive with typed values and go
 * through Relay, while banner clicks, remote configs and consent changes have handlers of their
 * own. All paths share _adapters, which is read without a lock when an event fires, so the list
 * has to be filled before the Register methods run.
 */
#include "analytics/event_router.h"

#include <algorithm>
#include <functional>
#include <variant>

#include <fmt/args.h>

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/ad_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/ui_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "services/backend/receipts.h"

namespace kesto {
namespace {

using Adaptor = AnalyticsAdaptor;
using Operation = std::function<void(Adaptor&, EventTexts)>;
// A format that is filled with the event's texts, or a function that builds the line. Empty for no line.
using LogLine = std::variant<std::string_view, std::string (*)(EventTexts)>;

// One row of a routing table. The event type is a parameter so that game and UI events can share
// Follow.
template <class EventType>
struct Route {
  EventType event;
  size_t length;  // Of the fixed part of its array.
  Operation operation;
  // Left out, this holds an empty string_view, the variant's first alternative, which Fill turns
  // into an empty line.
  LogLine line;
  LogType logType = LogType::Log;
};

// For an operation that takes the array's first texts as its arguments.
template <class... Texts>
Operation Spread(void (Adaptor::*operation)(Texts...)) {
  return [operation](Adaptor& adaptor, EventTexts e) {
    // The indices come from the method's parameter count: a method with three parameters is called
    // with e[0], e[1] and e[2]. Each read is checked, so a route length below that count ends in
    // MalformedEvent, not in a read past the end.
    [&]<size_t... Index>(std::index_sequence<Index...>) { (adaptor.*operation)(e[Index]...); }
    (std::index_sequence_for<Texts...>());
  };
}

// For a model's result: its probability, then its features, of which the last of a name counts.
Operation WithFeatures(void (Adaptor::*operation)(const std::string&, const TextMap&)) {
  return [operation](Adaptor& adaptor, EventTexts e) {
    TextMap features;
    // A last name without a value is left out by PairsFrom: {"0.8", "a", "1", "b"} gives the
    // probability "0.8" and the single feature a=1.
    for (const auto& [name, value] : e.PairsFrom(1)) features[name] = value;
    (adaptor.*operation)(e[0], features);
  };
}

// An empty level or coin count is logged as 0, as an empty flag reads as false.
int LoggedInt(EventTexts e, size_t index) { return e[index].empty() ? 0 : e.Int(index); }

// Follow builds the line before it calls an adaptor, so a level or segment that is neither empty
// nor an integer throws here and keeps the event from all of them. The same holds for the other
// line functions that parse.
std::string LevelStartLine(EventTexts e) {
  return fmt::format("[TRACK] TrackLevelStart: level={} segment={}", LoggedInt(e, 0), LoggedInt(e, 1));
}

std::string LevelCompleteLine(EventTexts e) {
  return fmt::format("[TRACK] TrackLevelComplete: level={} total coins={}", LoggedInt(e, 0), LoggedInt(e, 1));
}

std::string LevelFailLine(EventTexts e) {
  // Only the level has the shortcut for an empty text. The segment goes straight to the number
  // parser, and a text it rejects drops the event.
  return fmt::format("[TRACK] TrackLevelFail: level={} segment={}", LoggedInt(e, 0),
                     KestoExtensions::ToInvariantFixedPointString(e.Number(1)));
}

std::string IAPResponseLine(EventTexts e) {
  return fmt::format(
      "[TRACK] IAP_Response: receipt={} currencyCode={} amount={} product_type={} product_id={} "
      "cart_type={} status{}",
      PrintableReceipt(e[0]), e[1], e[2], e[3], e[4], e[5], e[6]);
}

std::string SubscriptionResponseLine(EventTexts e) {
  return fmt::format(
      "[TRACK] Subscription_Response: receipt={} currencyCode={} amount={} product_type={} "
      "product_id={} status{}",
      PrintableReceipt(e[0]), e[1], e[2], e[3], e[4], e[5]);
}

// Unlike WithFeatures, this keeps repeated names: {"buy", "a", "1", "a", "2"} ends in "eventId:buy
// | a:1 | a:2".
std::string ExternalEventLine(EventTexts e) {
  std::string line = "[TRACK] Track External Event | eventId:" + e[0];
  for (const auto& [name, value] : e.PairsFrom(1)) line += fmt::format(" | {}:{}", name, value);
  return line;
}

std::string SoundClickLine(EventTexts e) {
  return "[TRACK] TrackSettingsSoundClick: status=" + BoolText(e.Flag(0));
}

std::string VibrationClickLine(EventTexts e) {
  return "[TRACK] TrackSettingsVibrationClick: status=" + BoolText(e.Flag(0));
}

// Passes all the event's texts to the format, custom parameters included, since fmt ignores
// surplus arguments. Too few make it throw a format_error, which DropIfMalformed does not catch,
// so a route's length must be at least the number of placeholders in its format.
std::string Fill(const LogLine& line, const EventData& texts) {
  const auto* format = std::get_if<std::string_view>(&line);
  if (!format) return std::get<1>(line)(texts);
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  // With cref the store keeps a reference instead of copying the text; the texts outlive the
  // store, so it stays valid.
  for (const std::string& text : texts) arguments.push_back(std::cref(text));
  return fmt::vformat(*format, arguments);
}

// The length is a minimum, not an exact count, as custom parameters may follow the fixed texts. A
// method listed bare receives the whole EventTexts and does its own reading; one that takes
// separate texts has to be wrapped in Spread.
std::vector<Route<GameEventType>> GameEventRoutes() {
  using enum GameEventType;
  // The length can exceed what the line shows: OnSessionStart needs five texts but prints the
  // first three, and an array of four is dropped before anything is printed. The first four rows
  // have no line, so those events are dispatched without a log entry.
  return {
      {OnHardcoreUserModelRan, 1, WithFeatures(&Adaptor::TrackHardcoreUserModel)},
      {OnHighValueUserModelRan, 1, WithFeatures(&Adaptor::TrackHighValueUserModel)},
      {OnAdChurnFeaturesReadyToSend, 6, Spread(&Adaptor::TrackAdChurnModel)},
      {OnAdChurnerSegmentAssignmentReady, 4, Spread(&Adaptor::TrackAdChurnSegments)},
      {OnLevelStarted, 2, &Adaptor::TrackLevelStart, LevelStartLine},
      {OnLevelPassed, 2, &Adaptor::TrackLevelComplete, LevelCompleteLine},
      {OnLevelFailed, 2, &Adaptor::TrackLevelFail, LevelFailLine},
      {OnCustomTrackingEvent, 1, &Adaptor::TrackCustomEvent, "[TRACK] TrackCustomEvent: eventID={}",
       LogType::Warning},
      {OnTriggerTrackLevelProgress, 2, &Adaptor::TrackLevelProgress, "[TRACK] TrackLevelProgress: eventID={}",
       LogType::Warning},
      {OnLevelResumed, 3, &Adaptor::TrackLevelResumed, "[TRACK] TrackLevelResumed: eventID={}",
       LogType::Warning},
      {OnSessionStateUpdate, 8, &Adaptor::TrackSessionStateUpdate,
       "[TRACK] TrackSessionStateUpdate:sessionId={}:sessionStartTime={}:sessionEndTime={}"
       ":sessionOnlineDuration={}:sessionOfflineDuration={}:sessionInactiveDuration={}"
       ":sessionTotalDuration={}"},
      {OnLevelStateUpdate, 9, &Adaptor::TrackLevelStateUpdate,
       "[TRACK] TrackLevelStateUpdate:levelId={}:attempNo={}:levelStartTime={}:levelEndTime={}:levelStatus={}"
       ":levelOnlineDuration={}:levelOfflineDuration={}:levelInactiveDuration={}:levelTotalDuration={}"},
      {OnIAPRequest, 5, &Adaptor::TrackIAPRequested,
       "[TRACK] IAP_Request: currencyCode={} amount={} item_type={} item_id={} cart_type={}"},
      {OnIAPResponse, 7, &Adaptor::TrackIAPResponse, IAPResponseLine},
      {OnSubscriptionRequest, 4, &Adaptor::TrackSubscriptionRequested,
       "[TRACK] Subscription_Request: currencyCode={} amount={} product_type={} product_id{}"},
      {OnSubscriptionResponse, 6, &Adaptor::TrackSubscriptionResponse, SubscriptionResponseLine},
      {IDFAResponse, 3, Spread(&Adaptor::TrackIDFAResponse),
       "[TRACK] IDFA_Response: advertisingId={} trackingEnabled={} error:{}"},
      {OnSessionStart, 5, Spread(&Adaptor::TrackSessionStart),
       "[TRACK] TrackSessionStart | SDK Version:{} | Session ID:{} | Session Start Time: {}"},
      {OnSessionEnd, 5, Spread(&Adaptor::TrackSessionEnd),
       "[TRACK] TrackSessionEnd | SDK Version:{} | Session ID:{} | Session End Time: {} | "
       "Session Duration: {}"},
      {OnSessionPause, 5, Spread(&Adaptor::TrackSessionPause),
       "[TRACK] TrackSessionPause | SDK Version:{} | Session ID:{} | Session Pause Time: {} | "
       "Session Duration: {}"},
      {OnSessionContinue, 6, Spread(&Adaptor::TrackSessionContinue),
       "[TRACK] TrackSessionContinue | SDK Version:{} | Session ID:{} | Session Continue Time: {} | "
       "Session Duration: {}"},
      {SignUp, 2, Spread(&Adaptor::TrackSignUp), "[TRACK] TrackSignUp | App Version:{} | Device Model:{}"},
      {OnExternalEventCallback, 1, &Adaptor::TrackExternalEvent, ExternalEventLine},
      {OnKestoConsentPopupOpened, 1, &Adaptor::TrackKestoConsentPopupOpened,
       "[TRACK] Kesto_Consent_Popup_Opened: popupOpenCount={}"},
      {OnKestoConsentPopupResult, 1, &Adaptor::TrackKestoConsentPopupResult,
       "[TRACK] Kesto_Consent_Popup_Result: kestoConsentResult={}"},
      {OnATTPopupOpened, 0, Spread(&Adaptor::TrackATTPopupOpened), "[TRACK] ATT_Popup_Opened"},
      {OnATTPopupResult, 1, &Adaptor::TrackATTPopupResult, "[TRACK] ATT_Popup_Result: attResult={} "},
      {OnATTBypassed, 1, &Adaptor::TrackATTBypassResult, "[TRACK] ATT_Bypass_Result: attResult={} "},
  };
}

// Follows the same rules as the game table. A length of 0, as for OnGDPRButtonClicked, lets an
// empty array through.
std::vector<Route<UIEventType>> UIEventRoutes() {
  using enum UIEventType;
  return {
      {OnSoundButtonClicked, 1, &Adaptor::TrackSettingsSoundClick, SoundClickLine},
      {OnVibrationButtonClicked, 1, &Adaptor::TrackSettingsVibrationClick, VibrationClickLine},
      {OnGDPRButtonClicked, 0, &Adaptor::TrackSettingsGDPRClick, "[TRACK] TrackSettingsGDPRClick"},
      {OnConsentPopupOpened, 1, Spread(&Adaptor::TrackConsentPopupOpen),
       "[TRACK] TrackConsentPopupOpened | Open Reason: {}"},
  };
}

template <class EventType>
void Follow(const Route<EventType>& route, const EventData& texts, const std::vector<Adaptor*>& adaptors) {
  const std::string_view event = EnumName(route.event);
  // The outer guard covers the length check and the log line; a failure there stops the event for
  // every adaptor. For OnLevelStarted, which needs two texts, {"7"} logs one error and nothing
  // else. The inner guard covers a single adaptor's call, so the loop goes on after a failure.
  // Exceptions of other types leave both.
  DropIfMalformed(event, [&] {
    EventTexts(texts).RequireLength(route.length);
    // Written before the adaptors run, so the line appears even if each of them then rejects the
    // event.
    if (const std::string line = Fill(route.line, texts); !line.empty()) Log::Write(route.logType, line);
    // A text that one service cannot read may be good enough for the next.
    for (Adaptor* adaptor : adaptors) DropIfMalformed(event, [&] { route.operation(*adaptor, texts); });
  });
}

}  // namespace

void EventRouter::AddAdaptor(AnalyticsAdaptor& adaptor) {
  // Keeps only the address, so the router does not own the adaptor, which must stay alive as long
  // as events can arrive. Adding the same object again changes nothing and so cannot double its
  // events.
  if (std::ranges::find(_adapters, &adaptor) == _adapters.end()) _adapters.push_back(&adaptor);
}

void EventRouter::RegisterGameEvents() {
  for (const auto& route : GameEventRoutes()) {
    // The route is captured by copy because the table is a temporary that is gone after the loop.
    // The adaptors are reached through `this`, so the list is the one current when the event
    // fires.
    Sdk().GameEventManager().SubscribeGameEvent(
        route.event, {this, [this, route](const EventData& texts) { Follow(route, texts, _adapters); }});
  }
}

void EventRouter::RegisterUIEvents() {
  for (const auto& route : UIEventRoutes()) {
    // Sharing Follow gives UI events the same length check and the same error handling per adaptor
    // as game events.
    Sdk().UIManager().SubscribeUIEvent(
        route.event, {this, [this, route](const EventData& texts) { Follow(route, texts, _adapters); }});
  }
}

// An ad event's last values (the priority, the secondary flag) are of no interest to the adaptors.
template <class Subscribe, class... Passed>
void EventRouter::Relay(Subscribe subscribe, const char* label, void (Adaptor::*operation)(Passed...)) {
  // Passed is fixed by the adaptor's method, and the generic tail absorbs whatever else the event
  // carries: for a method with two parameters on an event with three values, the third is dropped.
  // The method's parameters must therefore match the event's leading values in order.
  const auto relay = [this, label, operation](Passed... passed, const auto&... /*dropped*/) {
    Log::Info("[TRACK] {}", label);
    // The values are passed on as they are, not moved, since the next adaptor needs them too.
    for (Adaptor* adaptor : _adapters) (adaptor->*operation)(passed...);
  };
  (Sdk().AdManager().*subscribe)({this, relay});
}

void EventRouter::RegisterAdEvents() {
  // The label is just the text that is logged. It is written by hand and may differ from the
  // method's name, so renaming a method does not change the log.
  Relay(&AdEvents::SubscribeRewardedAdTriggered, "TrackRewardedAdTrigger", &Adaptor::TrackRewardedAdTrigger);
  Relay(&AdEvents::SubscribeRewardedAdImpression, "TrackRewardedAdImpression",
        &Adaptor::TrackRewardedAdImpression);
  Relay(&AdEvents::SubscribeRewardedAdClicked, "TrackRewardedAdClick", &Adaptor::TrackRewardedAdClick);
  Relay(&AdEvents::SubscribeRewardedAdDismissed, "TrackRewardedAdDismiss", &Adaptor::TrackRewardedAdDismiss);
  Relay(&AdEvents::SubscribeRewardedAdRewarded, "TrackRewardedAdReward", &Adaptor::TrackRewardedAdReward);
  Relay(&AdEvents::SubscribeRewardedAdRequested, "TrackRewardedAdRequested",
        &Adaptor::TrackRewardedAdRequested);
  Relay(&AdEvents::SubscribeRewardedAdLoaded, "TrackRewardedAdLoaded", &Adaptor::TrackRewardedAdLoaded);
  Relay(&AdEvents::SubscribeRewardedAdFailed, "TrackRewardedAdFailed", &Adaptor::TrackRewardedAdFailed);

  Relay(&AdEvents::SubscribeInterstitialAdTriggered, "TrackInterstitialAdTriggered",
        &Adaptor::TrackInterstitialAdTrigger);
  Relay(&AdEvents::SubscribeInterstitialAdRejected, "TrackInterstitialAdRejected",
        &Adaptor::TrackInterstitialAdRejected);
  Relay(&AdEvents::SubscribeInterstitialAdImpression, "TrackInterstitialAdImpression",
        &Adaptor::TrackInterstitialAdImpression);
  Relay(&AdEvents::SubscribeInterstitialAdClicked, "TrackInterstitialAdClick",
        &Adaptor::TrackInterstitialAdClick);
  Relay(&AdEvents::SubscribeInterstitialAdDismissed, "TrackInterstitialAdDismiss",
        &Adaptor::TrackInterstitialAdDismiss);
  Relay(&AdEvents::SubscribeInterstitialAdRequested, "TrackInterstitialAdRequested",
        &Adaptor::TrackInterstitialAdRequested);
  Relay(&AdEvents::SubscribeInterstitialAdLoaded, "TrackInterstitialAdLoaded",
        &Adaptor::TrackInterstitialAdLoaded);
  Relay(&AdEvents::SubscribeInterstitialAdFailed, "TrackInterstitialAdFailed",
        &Adaptor::TrackInterstitialAdFailed);

  Relay(&AdEvents::SubscribeBannerImpression, "TrackBannerImpression", &Adaptor::TrackBannerAdImpression);
  Relay(&AdEvents::SubscribeBannerAdRequested, "TrackBannerRequested", &Adaptor::TrackBannerRequested);
  Relay(&AdEvents::SubscribeBannerAdLoaded, "TrackBannerLoaded", &Adaptor::TrackBannerLoaded);
  Relay(&AdEvents::SubscribeBannerAdFailed, "TrackBannerFailed", &Adaptor::TrackBannerFailed);
  // Relay can drop only trailing values. Here the unwanted one, the success flag, comes first, so
  // the click needs its own handler.
  Sdk().AdManager().SubscribeBannerAdClicked({this, &EventRouter::OnBannerClicked});
}

void EventRouter::RegisterABTestingEvents() {
  Sdk().ABTestingManager().RemoteConfigsFetched.Add(this, &EventRouter::OnRemoteConfigsFetched);
}

void EventRouter::RegisterConsentEvents() {
  Sdk().ConsentManager().ConsentApplied.Add(this, &EventRouter::OnConsentApplied);
}

void EventRouter::OnBannerClicked(bool /*success*/, const std::string& adUnitID) {
  Log::Info("[TRACK] TrackBannerClick");
  for (Adaptor* adaptor : _adapters) adaptor->TrackBannerClick(adUnitID);
}

void EventRouter::OnRemoteConfigsFetched() {
  Log::Info("[REMOTE CONF] configs are fetched. Event will be fired.");
  // TrackRemoteConfigValues takes an event's texts, so the whole JSON is wrapped as a one-element
  // array. It is a local because EventTexts only refers to its array, and it is fetched once so
  // that the adaptors all get the same text.
  const EventData texts{Sdk().ABTestingManager().GetRemoteConfigJSON()};
  for (Adaptor* adaptor : _adapters) adaptor->TrackRemoteConfigValues(texts);
}

void EventRouter::OnConsentApplied(ConsentChangeReason reason, ConsentApplicability applicability,
                                   bool analyticsConsent, bool adConsent) {
  // Returns before the loop, so consent that was collected earlier is not reported as a change.
  if (reason == ConsentChangeReason::Skip) {
    return Log::Info("[TRACK] Applying already collected consent, skipping analytics event.");
  }
  Log::Info(
      "[TRACK] TrackConsentStatusChange | Reason: {} | Applicability: {} | Analytics Consent: {} | "
      "Ad Consent: {}",
      EnumName(reason), EnumName(applicability), BoolText(analyticsConsent), BoolText(adConsent));
  // Neither flag filters this loop: adaptors are told of a refusal as well as of a grant.
  for (Adaptor* adaptor : _adapters) {
    adaptor->TrackConsentStatusChange(reason, applicability, analyticsConsent, adConsent);
  }
}

}  // namespace kesto
