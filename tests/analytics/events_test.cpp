// Each event, from the module that raises it to what the four services receive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <morvo/morvo_types.h>

#include "analytics/analytics_world.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/ui_module.h"
#include "platform/kesto_platform.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using enum GameEventType;
using Act = std::function<void()>;

// Stands for "what the backend received".
constexpr char kSame[] = "=";

// The services' events are in the form of Summary, with "; " between several. Empty for none.
struct Case {
  // Trailing fields that a case leaves out are empty strings, so such a case demands that those
  // services receive nothing. A case made of an act alone demands silence from all four.
  Act act;
  // logLine has to equal one whole line of the log, and an empty one leaves the log unchecked.
  // Only firebase may hold kSame; in gameAnalytics or facebook the "=" would be compared as it
  // stands.
  std::string logLine, backend, firebase, gameAnalytics, facebook;
};

// Copies the event and its texts into the act, since Check runs it after these parameters are
// gone. Texts are positional: in a level start the first two are level and score, and what follows
// is read in pairs of name and value, as "mode", "hard".
Act Game(GameEventType event, EventData texts = {}) {
  return [=] { Dispatch(event, texts); };
}

// The UI manager is looked up when the act runs, not when the table of cases is built.
Act UI(UIEventType event, EventData texts = {}) {
  return [=] { Sdk().UIManager().DispatchUIEvent(event, texts); };
}

// Calls the adaptors themselves, for what the module never passes on.
template <class Operation, class... Args>
Act Direct(Operation operation, Args... args) {
  // The captured copies are const inside the act, so an operation has to take its arguments by
  // value or by const reference.
  return [=] {
    // Operation is a pointer to a member function, called on one adaptor after the other with the
    // same arguments. The module's checks and its [TRACK] line are bypassed, which is why cases
    // built this way have an empty logLine.
    for (const auto& adaptor : Adaptors()) ((*adaptor).*operation)(args...);
  };
}

// Runs a started SDK for each test and gathers what it sends in two ways. Backend events and log
// lines are caught in memory by handlers and checked right after each act, while the calls to the
// other three services are read after the quit. As Check ends by quitting the world, a test can
// call it only once, with all its cases in one table.
class Events : public testing::Test {
 protected:
  // The handlers are added once the world has started, so events and log lines raised before that
  // are not collected.
  void SetUp() override {
    _world.RunUntilStarted();
    // Writes an event as its name followed by " key=value" for each parameter, in the order in
    // which the data is iterated. Level_Start with level 007, score 250 and mode hard becomes
    // "Level_Start level=007 score=250 mode=hard". The texts are compared whole, so a change in
    // the order of parameters fails a case too.
    KestoPlatform::AnalyticsEventRequested->Add([this](const AnalyticsEvent& event) {
      std::string text = event.name;
      for (const auto& [key, value] : event.data) text += " " + key + "=" + value;
      _backend.push_back(text);
    });
    // The handler writes to a member, so it must not be called once this object is gone.
    Log::MessageReceived().Add(&_listening, [this](const std::string& line, LogType) {
      // _log has no lock. Taking lines from the main thread alone keeps the vector to one thread,
      // and the acts run on that thread as well.
      if (IsMainThread()) _log.push_back(line);
    });
  }

  // No frame runs meanwhile. Each case gets a second of its own, by which its journal lines are found.
  void Check(const std::vector<Case>& cases) {
    // Runs parallel to cases: times[i] is the clock at which cases[i] acted, and the key by which
    // its calls are found again after the quit.
    std::vector<int64_t> times;
    for (const Case& expected : cases) {
      SCOPED_TRACE(expected.logLine);
      // The step comes before the act, so the first case too is set apart from the calls of
      // start-up, which would otherwise share its time.
      Time().Skip(1);
      times.push_back(Time().UnixMs());
      // Emptied after the clock has moved and directly before the act, so that nothing raised
      // earlier, by a previous case or by the step in time, is counted for this one.
      _backend.clear();
      _log.clear();
      expected.act();
      if (!expected.logLine.empty()) {
        // Other lines may stand around the expected one, but the match is on the full line. Even
        // the blank at the end of "[TRACK] ATT_Popup_Result: attResult=3 " counts.
        EXPECT_THAT(_log, testing::Contains(expected.logLine));
      }
      // This can be checked at once because the handler has already been called when the act
      // returns. It is an exact comparison, so an additional event fails the case as surely as a
      // missing one.
      EXPECT_EQ(Own(_backend), expected.backend);
    }
    // Moves the clock past the last case, so that calls made by the quit do not carry its time.
    Time().Skip(1);
    _world.Quit();
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& expected = cases[i];
      // The backend text is added to the trace because several cases have no log line and could
      // not be told apart by that alone.
      SCOPED_TRACE(expected.logLine + expected.backend);
      const auto received = [&](const char* service) { return Own(_world.Calls(service, times[i])); };
      // kSame is resolved here, into the backend's text. It fits events whose parameters Firebase
      // receives as plain texts; where a number arrives typed, as in level=long:7, or a name
      // differs, the case has to spell the text out.
      EXPECT_EQ(received("firebase_analytics"),
                expected.firebase == kSame ? expected.backend : expected.firebase);
      EXPECT_EQ(received("game_analytics"), expected.gameAnalytics);
      EXPECT_EQ(received("facebook"), expected.facebook);
    }
  }

 private:
  // A session start makes player modelling send its segments, in an event that is not the case's own.
  static std::string Own(std::vector<std::string> events) {
    // A single event is left alone even if it starts with "Ad_Churner". The case for
    // OnAdChurnerSegmentAssignmentReady depends on this, as the segment event is all it sends, and
    // without the test on the size it would be compared as empty.
    if (events.size() > 1) {
      // The prefix does not match Ad_Churn_Probabilities, which has an underscore where this has
      // "er", so that event stays in whatever the count.
      std::erase_if(events, [](const std::string& event) { return event.starts_with("Ad_Churner"); });
    }
    // Two calls from one act become one text, as in "NewDesignEvent Ad:Rewarded:Impression:c:n?p
    // 0.25; NewDesignEvent Ad:Rewarded:AdUnit:u". Their order is thereby checked as well.
    return Join(events, "; ");
  }

  // Declared before _world and so destroyed after it: a handler called while the world is torn
  // down still finds vectors to write to.
  std::vector<std::string> _backend, _log;
  AnalyticsWorld _world;
  // Handed to the log's Add along with the handler. As the last member it is the first to be
  // destroyed, ahead of the world and the vectors.
  Referable _listening;
};

// The services differ in what they hear of a level. The backend gets each of these events,
// Facebook a passed level alone, and the state update goes to nobody but the backend.
// GameAnalytics has no place for additional pairs: mode=hard reaches the backend and Firebase
// only.
TEST_F(Events, Levels) {
  // Both errors come from the level start with two empty texts, which is refused in two places,
  // under [ANALYTICS] and under [ML].
  AllowErrors("[ANALYTICS] Dropped OnLevelStarted");
  AllowErrors("[ML] OnLevelStarted is not recorded");
  // The same text is treated differently on its way. From "007" the backend gets 007, Firebase
  // long:7 and GameAnalytics Level_7; from "0.50" the backend gets 0.50 and Firebase double:0.5. A
  // progression that is no number, "half", does not stop the event but counts as 0.0, whereas a
  // level that cannot be read does stop it for all but the backend.
  Check({
      {Game(OnLevelStarted, {"007", "250", "mode", "hard"}), "[TRACK] TrackLevelStart: level=7 segment=250",
       "Level_Start level=007 score=250 mode=hard", "level_start level=long:7 score=long:250 mode=hard",
       "NewProgressionEvent Start Level_7 250"},
      // The log reads an empty number as 0; the backend takes the texts as they are, the others cannot.
      {Game(OnLevelStarted, {"", ""}), "[TRACK] TrackLevelStart: level=0 segment=0",
       "Level_Start level= score="},
      {Game(OnLevelFailed, {"7", "0.50"}), "[TRACK] TrackLevelFail: level=7 segment=0.5",
       "Level_Failed level=7 progression=0.50", "level_end level=long:7 Progression=double:0.5",
       "NewProgressionEvent Fail Level_7"},
      {Game(OnLevelResumed, {"7", "0.25", "Free", "a", "b"}), "[TRACK] TrackLevelResumed: eventID=7",
       "Level_Resumed level_id=7 progression=0.25 resume_source=Free a=b",
       "Level_Resumed level_id=long:7 progression=double:0.25 resume_source=Free a=b",
       "NewDesignEvent Level_Resumed:Level_7:Free 0.25"},
      {Game(OnTriggerTrackLevelProgress, {"7", "half", "z", "1", "a", "2"}),
       "[TRACK] TrackLevelProgress: eventID=7", "Level_Progression level_id=7 progression=half z=1 a=2",
       "Level_Progression level_id=long:7 progression=double:0.0 z=1 a=2",
       "NewDesignEvent Level_Progression:Level_7 0.0"},
      {Game(OnLevelPassed, {"12", "340"}), "[TRACK] TrackLevelComplete: level=12 total coins=340",
       "Level_Completed level=12 score=340", "level_up level=long:12 score=long:340",
       "NewProgressionEvent Complete Level_12 340", "fb_mobile_level_achieved 12.0 fb_level=12"},
      {Game(OnLevelStateUpdate, {"7", "2", "100", "200", "Failed", "10", "20", "30", "60"}),
       "[TRACK] TrackLevelStateUpdate:levelId=7:attempNo=2:levelStartTime=100:levelEndTime=200:"
       "levelStatus=Failed:levelOnlineDuration=10:levelOfflineDuration=20:levelInactiveDuration=30:"
       "levelTotalDuration=60",
       "Level_State_Card_Update level_id=7 attemp_no=2 start_time=100 end_time=200 status=Failed "
       "online_duration=10 offline_duration=20 inactive_duration=30 total_duration=60"},
  });
}

// Texts after the fixed ones have to form pairs, and each adaptor judges that for itself. A name
// without a value keeps a custom event from all services. A repeated name is refused by the
// backend's adaptor and not reported to Facebook, while Firebase takes both, as "Spin a=1 a=2".
TEST_F(Events, CustomParametersMustPairUp) {
  // Starts with a blank because the cases put an adaptor's name in brackets before it. Errors are
  // allowed by a part of their text, so this one entry covers all the adaptors.
  const std::string broken = " Received eventData is not constructed properly.";
  AllowErrors(broken);
  // "z" is given before "a" to show that parameters keep their order and are not sorted. In a
  // level start, bad pairs cost Firebase only the pairs: the odd "mode" is left out, yet level 7
  // and score 120 are sent, and GameAnalytics is not affected. A pair named "level" clashes with
  // the fixed parameter of that name, so the backend gets nothing.
  Check({
      {Game(OnCustomTrackingEvent, {"Spin"}), "[TRACK] TrackCustomEvent: eventID=Spin", "Spin", kSame, "",
       "Spin"},
      {Game(OnCustomTrackingEvent, {"Spin", "z", "1", "a", "{}"}), "", "Spin z=1 a={}", kSame, "",
       "Spin z=1 a={}"},
      {Game(OnCustomTrackingEvent, {"Spin", "a", "1", "b"}), "[FacebookAnalyticsAdaptor]" + broken},
      {Game(OnCustomTrackingEvent, {"Spin", "a", "1", "a", "2"}),
       "[Kesto Platform Analytics Adaptor]" + broken, "", "Spin a=1 a=2"},
      {Game(OnExternalEventCallback, {"Shop", "a", "1"}), "[TRACK] Track External Event | eventId:Shop | a:1",
       "Shop a=1", kSame},
      {Game(OnExternalEventCallback, {"Shop", "a"}), "[TRACK] Track External Event | eventId:Shop"},
      {Game(OnLevelStarted, {"7", "120", "mode"}), "[Firebase Analytics Adaptor]" + broken, "",
       "level_start level=long:7 score=long:120", "NewProgressionEvent Start Level_7 120"},
      {Game(OnLevelStarted, {"7", "120", "level", "5"}), "[Kesto Platform Analytics Adaptor]" + broken, "",
       "level_start level=long:7 score=long:120 level=5", "NewProgressionEvent Start Level_7 120"},
  });
}

// An array is measured against the event's least number of texts, and then the texts that must be
// numbers or flags are read. More texts than the least are no error in themselves, as pairs may
// follow. A dropped event reaches no service, except in the last case, where the backend still
// gets its texts.
TEST_F(Events, MalformedArraysAreDroppedWithAnError) {
  // Each case here logs an error that starts with this, so the one entry allows them all.
  AllowErrors("[ANALYTICS] Dropped");
  // Positions in the messages count from zero: "text 1" of the passed level is the second one,
  // 99999999999. It consists of digits only but exceeds 2147483647, the largest 32-bit integer,
  // and is reported as not being an integer.
  Check({
      {Game(OnCustomTrackingEvent),
       "[ANALYTICS] Dropped OnCustomTrackingEvent: it has 0 of at least 1 texts"},
      {Game(OnSessionStateUpdate, {"1", "2", "3", "4", "5", "6", "7"}),
       "[ANALYTICS] Dropped OnSessionStateUpdate: it has 7 of at least 8 texts"},
      {Game(OnIAPResponse, {"receipt", "EUR"}),
       "[ANALYTICS] Dropped OnIAPResponse: it has 2 of at least 7 texts"},
      {Game(OnLevelPassed, {"7", "99999999999"}),
       "[ANALYTICS] Dropped OnLevelPassed: text 1 is not an integer"},
      {UI(UIEventType::OnSoundButtonClicked, {"loud"}),
       "[ANALYTICS] Dropped OnSoundButtonClicked: text 0 is not a flag"},
      // The backend takes texts as they are, so it can do with what the others cannot read.
      {Game(OnTriggerTrackLevelProgress, {"seven", "1"}),
       "[ANALYTICS] Dropped OnTriggerTrackLevelProgress: text 0 is not an integer",
       "Level_Progression level_id=seven progression=1"},
  });
}

// A receipt is sent to the backend alone. The log replaces it by (hidden), except for the text
// No_Receipt, which is written out, and Firebase gets the purchase without that parameter. A
// response carries its status to GameAnalytics inside the item type, as
// StatusTrue_Product_Typepack.
TEST_F(Events, Purchases) {
  // GameAnalytics takes amounts as whole hundredths: 4.99 becomes 499. The 0.29 guards the
  // rounding, as 0.29 * 100 is 28.999999999999996 in doubles and cutting it off would give 28. For
  // 30000000 the result would be 3000000000, beyond a 32-bit integer, so it fails like "abc" does:
  // no business event, while the backend and Firebase still get the text as given.
  Check({
      {Game(OnIAPRequest, {"EUR", "4.99", "pack", "gold", "shop"}),
       "[TRACK] IAP_Request: currencyCode=EUR amount=4.99 item_type=pack item_id=gold cart_type=shop",
       "IAP_Requested currencyCode=EUR amount=4.99 product_type=pack product_id=gold cart_type=shop",
       "IAP_Requested currency=EUR amount=4.99 item_type=pack item_id=gold cart_type=shop",
       "NewBusinessEvent EUR 499 pack gold shop"},
      {Game(OnIAPResponse, {"R", "EUR", "0.29", "pack", "gold", "shop", "True"}),
       "[TRACK] IAP_Response: receipt=(hidden) currencyCode=EUR amount=0.29 product_type=pack "
       "product_id=gold cart_type=shop statusTrue",
       "IAP_Response receipt=R currency=EUR amount=0.29 product_type=pack product_id=gold cart_type=shop "
       "status=True",
       "IAP_Response currency=EUR amount=0.29 product_type=pack product_id=gold cart_type=shop status=True",
       "NewBusinessEvent EUR 29 StatusTrue_Product_Typepack gold shop",
       "fb_mobile_purchase 0.29 fb_currency=EUR fb_num_items=0.29 fb_content_type=pack fb_content_id=gold "
       "fb_description=shop"},
      // A failed purchase is no revenue: Facebook does not hear of it.
      {Game(OnIAPResponse, {"No_Receipt", "EUR", "2", "p", "g", "s", "False"}),
       "[TRACK] IAP_Response: receipt=No_Receipt currencyCode=EUR amount=2 product_type=p product_id=g "
       "cart_type=s statusFalse",
       "IAP_Response receipt=No_Receipt currency=EUR amount=2 product_type=p product_id=g cart_type=s "
       "status=False",
       "IAP_Response currency=EUR amount=2 product_type=p product_id=g cart_type=s status=False",
       "NewBusinessEvent EUR 200 StatusFalse_Product_Typep g s"},
      {Game(OnSubscriptionRequest, {"USD", "3", "monthly", "vip"}),
       "[TRACK] Subscription_Request: currencyCode=USD amount=3 product_type=monthly product_idvip",
       "Subscription_Requested currency=USD amount=3 product_type=monthly product_id=vip", kSame,
       "NewBusinessEvent USD 300 monthly Product_Idvip Cart_Type"},
      {Game(OnSubscriptionResponse, {"R", "USD", "3", "monthly", "vip", "False"}),
       "[TRACK] Subscription_Response: receipt=(hidden) currencyCode=USD amount=3 product_type=monthly "
       "product_id=vip statusFalse",
       "Subscription_Response receipt=R currency=USD amount=3 product_type=monthly product_id=vip "
       "status=False",
       "Subscription_Response currency=USD amount=3 product_type=monthly product_id=vip status=False",
       "NewBusinessEvent USD 300 StatusFalse_Product_Typemonthly Product_Idvip Cart_Type"},
      {Game(OnSubscriptionRequest, {"USD", "abc", "m", "v"}), "[TRACK][FAIL] amount FORMAT FAIL:abc",
       "Subscription_Requested currency=USD amount=abc product_type=m product_id=v", kSame},
      {Game(OnSubscriptionRequest, {"USD", "30000000", "m", "v"}),
       "[TRACK][FAIL] amount FORMAT FAIL:30000000",
       "Subscription_Requested currency=USD amount=30000000 product_type=m product_id=v", kSame},
  });
}

// None of these events goes to Facebook, and the session's state update goes to the backend only.
// The session start is also the case for which Own has to take out the segments that player
// modelling sends.
TEST_F(Events, SessionsAndIdentity) {
  // The order of the texts is not the order of the parameters: the last text of each session
  // event, "3", is sent as session_no, right behind session_id. GameAnalytics gets the session's
  // id as the value of the event, 42.0, and neither number nor duration. For the IDFA response it
  // gets no error text, but False where that text is empty.
  Check({
      {Game(OnSessionStart, {"v", "42", "100", "True", "3"}),
       "[TRACK] TrackSessionStart | SDK Version:v | Session ID:42 | Session Start Time: 100",
       "SDKSession_Start sdk_version=v session_id=42 session_no=3 start_time=100 fresh_memory=True", kSame,
       "NewDesignEvent SDKSession:Start:v:True 42.0"},
      {Game(OnSessionPause, {"v", "42", "100", "60", "3"}),
       "[TRACK] TrackSessionPause | SDK Version:v | Session ID:42 | Session Pause Time: 100 | Session "
       "Duration: 60",
       "SDKSession_Pause sdk_version=v session_id=42 session_no=3 pause_time=100 duration=60", kSame,
       "NewDesignEvent SDKSession:Pause:v 42.0"},
      {Game(OnSessionContinue, {"v", "42", "100", "60", "False", "3"}),
       "[TRACK] TrackSessionContinue | SDK Version:v | Session ID:42 | Session Continue Time: 100 | Session "
       "Duration: 60",
       "SDKSession_Continue sdk_version=v session_id=42 session_no=3 continue_time=100 duration=60 "
       "fresh_memory=False",
       kSame, "NewDesignEvent SDKSession:Continue:v:False 42.0"},
      {Game(OnSessionEnd, {"v", "42", "100", "60", "3"}),
       "[TRACK] TrackSessionEnd | SDK Version:v | Session ID:42 | Session End Time: 100 | Session Duration: "
       "60",
       "SDKSession_End sdk_version=v session_id=42 session_no=3 end_time=100 duration=60", kSame,
       "NewDesignEvent SDKSession:End:v 42.0"},
      {Game(OnSessionStateUpdate, {"42", "100", "200", "10", "20", "30", "60", "3"}),
       "[TRACK] TrackSessionStateUpdate:sessionId=42:sessionStartTime=100:sessionEndTime=200:"
       "sessionOnlineDuration=10:sessionOfflineDuration=20:sessionInactiveDuration=30:sessionTotalDuration="
       "60",
       "Session_State_Card_Update session_id=42 session_no=3 start_time=100 end_time=200 online_duration=10 "
       "offline_duration=20 inactive_duration=30 total_duration=60"},
      {Game(SignUp, {"1.0", "Phone"}), "[TRACK] TrackSignUp | App Version:1.0 | Device Model:Phone",
       "Sign_Up app_version=1.0 device_model=Phone", kSame, "NewDesignEvent SignUp:1.0:Phone"},
      {Game(IDFAResponse, {"id", "True", ""}),
       "[TRACK] IDFA_Response: advertisingId=id trackingEnabled=True error:",
       "IDFA_Response advertising_id=id tracking_enabled=True error=", kSame,
       "NewDesignEvent IDFAResponse:True:False"},
  });
}

// Model results are more lenient about pairs than custom events. The first text is the
// probability, the rest are pairs, a repeated name is overwritten and a text left over at the end
// is ignored.
TEST_F(Events, PlayerModels) {
  // In the first case b is set to 1, then a to 2, then b to 3: the last value wins but keeps the
  // first place, hence "b=3 a=2", and "lone" is gone. In the second a pair named probability
  // replaces the leading 0.5 by 1 in the same way. Firebase hears of the hardcore result without
  // its pairs, and not at all of the high value one.
  Check({
      {Game(OnHardcoreUserModelRan, {"0.5", "b", "1", "a", "2", "b", "3", "lone"}), "",
       "Hardcore_User_Model_Result probability=0.5 b=3 a=2", "Hardcore_User_Model_Result probability=0.5"},
      {Game(OnHighValueUserModelRan, {"0.5", "a", "2", "probability", "1"}), "",
       "High_Value_User_Model_Result probability=1 a=2"},
      {Game(OnAdChurnFeaturesReadyToSend, {"1", "2", "3", "4", "5", "6"}), "",
       "Ad_Churn_Probabilities p_ad_churn=1 p_int_ad_churn=2 p_rew_ad_churn=3 p_ad_churn_no_return=4 "
       "p_int_ad_churn_no_return=5 p_rew_ad_churn_no_return=6"},
      {Game(OnAdChurnerSegmentAssignmentReady, {"True", "False", "1", "2"}), "",
       "Ad_Churner_Segment_Assignment p_serial_churner=True p_ad_tolerator=False p_int_ad_churn=1 "
       "p_int_ad_churn_no_return=2",
       kSame},
  });
}

TEST_F(Events, ConsentAndSettings) {
  // Raises the consent manager's own event instead of going through a popup. Only the reason
  // varies; the applicability and the two consents are fixed, with different values for analytics
  // and ads so that a mix-up of the two would show.
  const auto applied = [](ConsentChangeReason reason) {
    return [reason] {
      Sdk().ConsentManager().ConsentApplied.Raise(reason, ConsentApplicability::True, true, false);
    };
  };
  // Taken from the running SDK, so the test does not depend on which configs are served. It is
  // read before the cases run and holds only as long as none of them changes the JSON.
  const std::string configs =
      "Remote_Configs_Fetched config_json=" + Sdk().ABTestingManager().GetRemoteConfigJSON();
  // The sound flag is given as " false " to show that blanks and case do not matter; the log
  // writes it as False, and the event has it in its name, as Off. For the consent change four
  // values share one part of the GameAnalytics id, joined by "?". That makes three parts instead
  // of six, where the service allows five.
  Check({
      {applied(ConsentChangeReason::UserInitiated),
       "[TRACK] TrackConsentStatusChange | Reason: UserInitiated | Applicability: True | Analytics Consent: "
       "True | Ad Consent: False",
       "Consent_Status_Change reason=UserInitiated applicability=True analytics_consent=True "
       "ad_consent=False",
       kSame, "NewDesignEvent Consent:StatusChange:UserInitiated?True?True?False"},
      {applied(ConsentChangeReason::Skip),
       "[TRACK] Applying already collected consent, skipping analytics event."},
      {Game(OnKestoConsentPopupOpened, {"2"}), "[TRACK] Kesto_Consent_Popup_Opened: popupOpenCount=2",
       "Kesto_Consent_Popup_Opened popup_open_count=2", kSame, "NewDesignEvent Kesto:Consent:Popup:Opened:2"},
      {Game(OnKestoConsentPopupResult, {"False"}),
       "[TRACK] Kesto_Consent_Popup_Result: kestoConsentResult=False",
       "Kesto_Consent_Popup_Result kesto_consent_result=False", kSame,
       "NewDesignEvent Kesto:Consent:Popup:Result:False"},
      {Game(OnATTPopupOpened), "[TRACK] ATT_Popup_Opened", "ATT_Popup_Opened", kSame,
       "NewDesignEvent ATT:Popup:Opened"},
      {Game(OnATTPopupResult, {"3"}), "[TRACK] ATT_Popup_Result: attResult=3 ",
       "ATT_Popup_Result att_result=3", kSame, "NewDesignEvent ATT:Popup:Result:3"},
      {Game(OnATTBypassed, {"old"}), "[TRACK] ATT_Bypass_Result: attResult=old ",
       "ATT_Bypass_Result att_result=old", kSame, "NewDesignEvent ATT:Bypass:Result:old"},
      {UI(UIEventType::OnConsentPopupOpened, {"Auto"}), "[TRACK] TrackConsentPopupOpened | Open Reason: Auto",
       "Consent_Popup_Open reason=Auto", kSame, "NewDesignEvent Consent:PopupOpen:Auto"},
      {UI(UIEventType::OnSoundButtonClicked, {" false "}), "[TRACK] TrackSettingsSoundClick: status=False",
       "Settings_Sound_Off_Click", kSame, "NewDesignEvent Settings:Sound:Click:Off"},
      {UI(UIEventType::OnVibrationButtonClicked, {"True"}),
       "[TRACK] TrackSettingsVibrationClick: status=True", "Settings_Vibration_On_Click", kSame,
       "NewDesignEvent Settings:Vibration:Click:On"},
      {UI(UIEventType::OnGDPRButtonClicked), "[TRACK] TrackSettingsGDPRClick", "Settings_GDPR_View_Click",
       kSame, "NewDesignEvent Settings:GDPR:View:Click"},
      {[] { Sdk().ABTestingManager().RemoteConfigsFetched.Raise(); },
       "[REMOTE CONF] configs are fetched. Event will be fired.", configs, kSame},
  });
}

// Calls the ad manager's callbacks directly, so no ad has to be requested or shown. The cases
// cover rewarded, interstitial and banner ads in turn, and Facebook receives none of them.
TEST_F(Events, Ads) {
  // The acts capture this reference by reference. That is sound because Check runs them before the
  // test returns and ahead of the quit.
  IAdManager& ads = Sdk().AdManager();
  // An impression makes two GameAnalytics events, one with the revenue as its value and one for
  // the ad unit. The backend gets revenue as a plain decimal, 2 and 0.00002, where the others get
  // 2.0 and 2e-05. Interstitials name their context ad_context when requested, loaded or failed,
  // but context in the remaining events, and the names are part of what is compared.
  Check({
      {[&] { ads.CallbackRewardedAdRequested("u", "k"); }, "[TRACK] TrackRewardedAdRequested",
       "Ad_Rewarded_Requested ad_unit_id=u keywords=k", kSame, "NewDesignEvent Ad:Rewarded:Requested:u"},
      {[&] { ads.CallbackRewardedAdLoaded("u"); }, "[TRACK] TrackRewardedAdLoaded",
       "Ad_Rewarded_Loaded ad_unit_id=u", kSame, "NewDesignEvent Ad:Rewarded:Loaded:u"},
      {[&] { ads.CallbackRewardedAdTriggered("c", "u"); }, "[TRACK] TrackRewardedAdTrigger",
       "Ad_Rewarded_Trigger reward_type=c ad_unit_id=u", kSame, "NewDesignEvent Ad:Rewarded:Trigger:u:c"},
      {[&] { ads.CallbackRewardedAdImpression("c", "n", "p", 0.25, "u", 3); },
       "[TRACK] TrackRewardedAdImpression",
       "Ad_Rewarded_Impression reward_type=c ad_network=n placement_id=p revenue=0.25 ad_unit_id=u",
       "Ad_Rewarded_Impression reward_type=c ad_network=n placement_id=p revenue=double:0.25 ad_unit_id=u",
       "NewDesignEvent Ad:Rewarded:Impression:c:n?p 0.25; NewDesignEvent Ad:Rewarded:AdUnit:u"},
      {[&] { ads.CallbackRewardedAdClicked("c", "u"); }, "[TRACK] TrackRewardedAdClick",
       "Ad_Rewarded_Click reward_type=c ad_unit_id=u", kSame, "NewDesignEvent Ad:Rewarded:Click:u:c"},
      {[&] { ads.CallbackRewardedAdRewarded("c", "u", true); }, "[TRACK] TrackRewardedAdReward",
       "Ad_Rewarded_Reward reward_type=c ad_unit_id=u", kSame, "NewDesignEvent Ad:Rewarded:Reward:u:c"},
      {[&] { ads.CallbackRewardedAdDismissed("c", "u", true); }, "[TRACK] TrackRewardedAdDismiss",
       "Ad_Rewarded_Dismiss reward_type=c ad_unit_id=u", kSame, "NewDesignEvent Ad:Rewarded:Dismiss:u:c"},
      {[&] { ads.CallbackRewardedAdFailed("u", "r"); }, "[TRACK] TrackRewardedAdFailed",
       "Ad_Rewarded_Failed ad_unit_id=u reason=r", kSame, "NewDesignEvent Ad:Rewarded:Failed:u"},

      {[&] { ads.CallbackInterstitialAdRequested("c", "u", "k"); }, "[TRACK] TrackInterstitialAdRequested",
       "Ad_Interstitial_Requested ad_context=c ad_unit_id=u keywords=k", kSame,
       "NewDesignEvent Ad:Interstitial:Requested:u"},
      {[&] { ads.CallbackInterstitialAdLoaded("c", "u"); }, "[TRACK] TrackInterstitialAdLoaded",
       "Ad_Interstitial_Loaded ad_context=c ad_unit_id=u", kSame, "NewDesignEvent Ad:Interstitial:Loaded:u"},
      {[&] { ads.CallbackInterstitialAdRejected("c", "u", "r"); }, "[TRACK] TrackInterstitialAdRejected",
       "Ad_Interstitial_Reject ad_unit_id=u reason=r context=c", kSame,
       "NewDesignEvent Ad:Interstitial:Reject:u:r"},
      {[&] { ads.CallbackInterstitialAdTriggered("c", "u"); }, "[TRACK] TrackInterstitialAdTriggered",
       "Ad_Interstitial_Trigger ad_unit_id=u context=c", kSame, "NewDesignEvent Ad:Interstitial:Trigger:u"},
      {[&] { ads.CallbackInterstitialAdImpression("c", "n", "p", 2.0, "u", 3); },
       "[TRACK] TrackInterstitialAdImpression",
       "Ad_Interstitial_Impression ad_network=n placement_id=p revenue=2 ad_unit_id=u context=c",
       "Ad_Interstitial_Impression ad_network=n placement_id=p revenue=double:2.0 ad_unit_id=u context=c",
       "NewDesignEvent Ad:Interstitial:Impression:n?p 2.0; NewDesignEvent Ad:Interstitial:AdUnit:u"},
      {[&] { ads.CallbackInterstitialAdClicked("c", "u"); }, "[TRACK] TrackInterstitialAdClick",
       "Ad_Interstitial_Click ad_unit_id=u context=c", kSame, "NewDesignEvent Ad:Interstitial:Click:u"},
      {[&] { ads.CallbackInterstitialAdDismissed("c", "u"); }, "[TRACK] TrackInterstitialAdDismiss",
       "Ad_Interstitial_Dismiss ad_unit_id=u context=c", kSame, "NewDesignEvent Ad:Interstitial:Dismiss:u"},
      {[&] { ads.CallbackInterstitialAdFailed("c", "u", "r"); }, "[TRACK] TrackInterstitialAdFailed",
       "Ad_Interstitial_Failed ad_context=c ad_unit_id=u reason=r", kSame,
       "NewDesignEvent Ad:Interstitial:Failed:u"},

      {[&] { ads.CallbackBannerAdRequested("u", false, "k"); }, "[TRACK] TrackBannerRequested",
       "Ad_Banner_Requested ad_unit_id=u auto_refresh=False keywords=k", kSame,
       "NewDesignEvent Ad:Banner:Requested:u:False"},
      {[&] { ads.CallbackBannerAdLoaded("u", true); }, "[TRACK] TrackBannerLoaded",
       "Ad_Banner_Loaded ad_unit_id=u auto_refresh=True", kSame, "NewDesignEvent Ad:Banner:Loaded:u:True"},
      {[&] { ads.CallbackBannerAdImpression("n", "p", 0.00002, "u", 3); }, "[TRACK] TrackBannerImpression",
       "Ad_Banner_Impression ad_network=n placement_id=p revenue=0.00002 ad_unit_id=u",
       "Ad_Banner_Impression ad_network=n placement_id=p revenue=double:2e-05 ad_unit_id=u",
       "NewDesignEvent Ad:Banner:Impression:n?p 2e-05; NewDesignEvent Ad:Banner:AdUnit:u"},
      {[&] { ads.CallbackBannerAdClicked(true, "u"); }, "[TRACK] TrackBannerClick",
       "Ad_Banner_Click ad_unit_id=u", kSame, "NewDesignEvent Ad:Banner:Click:u"},
      {[&] { ads.CallbackBannerAdFailed("u", "r", true); }, "[TRACK] TrackBannerFailed",
       "Ad_Banner_Failed ad_unit_id=u reason=r auto_refresh=True", kSame,
       "NewDesignEvent Ad:Banner:Failed:u:True"},
  });
}

// These cases reach the adaptors through Direct, so what is checked is the adaptors' own
// behaviour, with no module in between to log or refuse anything.
TEST_F(Events, OperationsThatAGameCallsOnTheAdaptors) {
  using Adaptor = AnalyticsAdaptor;
  // For the ad type made from 7 nothing may be sent, while Rewarded gives one event per service
  // except Facebook. EventData is spelled out because a bare {"yes"} could not be deduced as one
  // of Direct's arguments. The popup's result has a different parameter name at Firebase than at
  // the backend, so kSame would not fit there.
  Check({
      {Direct(&Adaptor::TrackResourceProgression, 5), "", "Resource_Progression Cash=5",
       "earn_virtual_currency virtual_currency_name=Cash quantity=long:5 source=Progression",
       "NewResourceEvent Source Cash 5 GamePlay Progression"},
      {Direct(&Adaptor::TrackResourceAd, 6), "", "Resource_Ad Cash=6",
       "earn_virtual_currency virtual_currency_name=Cash quantity=long:6 source=Advertising",
       "NewResourceEvent Source Cash 6 Advertising RewardedAd"},
      {Direct(&Adaptor::TrackAdRequestTimeout, AdType::Rewarded), "", "Ad_Rewarded_Request_Timeout", kSame,
       "NewDesignEvent Ad:Rewarded:RequestTimeout"},
      {Direct(&Adaptor::TrackAdRequestTimeout, static_cast<AdType>(7))},
      {Direct(&Adaptor::TrackFakeNativeConsentPopupOpened), "", "Fake_Native_Popup_Opened", kSame,
       "NewDesignEvent Fake:Native:Popup:Opened"},
      {Direct(&Adaptor::TrackFakeNativeConsentPopupResult, EventData{"yes"}), "",
       "Fake_Native_Popup_Result fake_native_result=yes",
       "Fake_Native_Popup_Result fake_native_popup_result=yes",
       "NewDesignEvent Fake:Native:Popup:Result:yes"},
  });
}

}  // namespace
}  // namespace kesto::test
