/*
 * Drives the analytics module through complete SDK runs and checks, from the journals that the
 * services leave behind, which events arrived, in what order and how often. A typical test builds
 * an AnalyticsWorld, perhaps with a JSON patch for one asset, runs it until started, reports
 * through Reports(), quits, and then reads the journals as one-line summaries. Journals are read
 * after the quit because they are complete only then, and BackendEvents does the quitting itself.
 * Two small adaptors defined here keep what they receive in memory, for the tests about duplicate
 * calls and about the queue.
 */
#include "analytics/analytics_manager.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/adaptors/facebook_analytics_adaptor.h"
#include "analytics/adaptors/queued_adaptor.h"
#include "analytics/analytics_world.h"
#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/modules/data_module.h"
#include "engine/base/errors.h"
#include "engine/runtime/device.h"
#include "engine/storage/files.h"
#include "platform/kesto_platform.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Start and finish use fixed scores, so PlayLevel(3) shows up at the backend as "Level_Start
// level=3 score=100 mode=hard" and "Level_Completed level=3 score=150". Many tests match these
// texts literally, so a changed number here has to be changed there too.
void PlayLevel(int level) {
  Reports().StartLevel(level, 100, {{"mode", "hard"}});
  Reports().FinishLevel(true, level, 150, 1);
}

// The journal is written behind the backend's answer.
std::vector<std::string> BackendEvents(AnalyticsWorld& world) {
  // A timeout is reported but does not stop the function, as a fatal assertion cannot be used
  // where a value is returned. The quit ends the run, so callers look at live SDK state before
  // they call this.
  EXPECT_TRUE(world.RunUntil([] { return KestoPlatform::PendingAnalyticsEventCount() == 0; }));
  world.Quit();
  std::vector<std::string> events;
  for (const Json& event : ReadJournal(world.DataDir(), "backend", "event")) {
    // Name and data alone are kept, so other members of the entry cannot disturb the comparison.
    // An event without data becomes just its name.
    events.push_back(Summary({{"name", event["name"]}, {"data", event.value("data", Json::object())}}));
  }
  return events;
}

// Works on its own copy, so the caller can filter the same list again, and the order of the
// remaining lines is kept. The part may stand anywhere in a line: "Sign_Up " with its trailing
// space needs something after the name, and " level=" does not match "level_id=".
std::vector<std::string> Containing(std::string_view part, std::vector<std::string> lines) {
  std::erase_if(lines, [part](const std::string& line) { return line.find(part) == std::string::npos; });
  return lines;
}

TEST(Analytics, APlayedLevelReachesTheBackendAndEveryService) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  const std::string version = ThisDevice().applicationVersion;
  PlayLevel(3);

  const auto backend = BackendEvents(world);
  EXPECT_THAT(Containing(" level=", backend),
              ElementsAre("Level_Start level=3 score=100 mode=hard", "Level_Completed level=3 score=150"));
  EXPECT_THAT(Containing("Level_State_Card_Update level_id=3 ", backend), Not(IsEmpty()));
  // The start-up order lets analytics hear all of these.
  for (const char* name : {"SDKSession_Start ", "Sign_Up ", "Ad_Churner_Segment_Assignment ",
                           "Remote_Configs_Fetched ", "Kesto_Consent_Popup_Opened ",
                           "Kesto_Consent_Popup_Result ", "Consent_Status_Change ", "IDFA_Response "}) {
    // A count of one catches both an event that was lost and one that was sent twice.
    EXPECT_EQ(Containing(name, backend).size(), 1u) << name;
  }

  const auto firebase = world.Calls("firebase_analytics");
  // Firebase parameters carry their type, so the number 3 reads long:3 while the text hard stays
  // bare.
  EXPECT_THAT(Containing("level_", firebase), ElementsAre("level_start level=long:3 score=long:100 mode=hard",
                                                          "level_up level=long:3 score=long:150"));
  // Fixed positions pin the order: both properties have to be set before the first event goes out.
  EXPECT_EQ(firebase.at(0), "SetUserProperty sdk_version 1.13.0");
  EXPECT_EQ(firebase.at(1), "SetUserProperty current_app_version " + version);

  const auto gameAnalytics = world.Calls("game_analytics");
  EXPECT_THAT(Containing("Level_", gameAnalytics), ElementsAre("NewProgressionEvent Start Level_3 100",
                                                               "NewProgressionEvent Complete Level_3 150"));
  // The build has to be known before Initialize, hence the check by position.
  EXPECT_EQ(gameAnalytics.at(0), "SetBuildAllPlatforms " + version);
  EXPECT_EQ(gameAnalytics.at(1), "Initialize");

  // The list is the whole journal, so a level start sent to Facebook would also fail here.
  EXPECT_THAT(world.Calls("facebook"),
              ElementsAre(StartsWith("Init "), "ActivateApp", "fb_mobile_level_achieved 3.0 fb_level=3"));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

// The first run waits for RunUntilPlayable, since offline the started state is never reached. The
// level events then have to survive the restart and arrive once each, as a third matching line
// would fail ElementsAre.
TEST(Analytics, EventsOfAnOfflineRunReachTheBackendInTheNext) {
  AnalyticsWorld world;
  // Offline the SDK never starts, so its quit never reaches the session record, which the next start repairs.
  AllowErrors("Consecutive App Continue Requested For Tracking Data");
  world.Play("offline");
  world.RunUntilPlayable();
  PlayLevel(1);
  world.Step();
  world.Restart();
  world.RunUntilStarted();
  EXPECT_THAT(Containing(" level=", BackendEvents(world)),
              ElementsAre(StartsWith("Level_Start level=1"), StartsWith("Level_Completed level=1")));
}

TEST(Analytics, AnAdaptorActivatedBeforeTheLoginGetsTheUserIdWithIt) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  const std::string userId = KestoPlatform::UserLoginData().KestoUserID;
  // With an empty id the search below would shrink to "Id " and prove nothing.
  ASSERT_THAT(userId, Not(IsEmpty()));
  world.Step(2);
  world.Quit();
  // The pattern matches the end of a call such as "SetCustomId" followed by the id, so one search
  // serves all three services without naming their calls. The count of one rules out a second
  // hand-over.
  for (const char* service : {"firebase_analytics", "crashlytics", "game_analytics"}) {
    EXPECT_EQ(Containing("Id " + userId, world.Calls(service)).size(), 1u) << service;
  }
}

TEST(Analytics, AnAdaptorActivatedAfterTheLoginGetsTheUserIdAheadOfItsQueue) {
  AnalyticsWorld world("settings/modules/analytics", R"({"analyticsAdaptors": [
      {"kind": "GameAnalyticsAdaptor", "initStep": "Platform"}]})");
  world.RunUntilStarted();
  const std::string userId = KestoPlatform::UserLoginData().KestoUserID;
  world.Quit();
  const auto calls = world.Calls("game_analytics");
  // The first two calls are the build version and Initialize, so the id has to be the third and
  // the first queued event the fourth. A journal that is too short makes at() throw instead of
  // reading past its end.
  EXPECT_EQ(calls.at(2), "SetCustomId " + userId);
  EXPECT_THAT(calls.at(3), StartsWith("NewDesignEvent SDKSession:Start:1.13.0:True "));
}

TEST(Analytics, ASlowServiceGetsTheEarlierEventsFirstInOrderAndOnce) {
  // The long initialization opens a gap in which the module already tracks but Facebook does not.
  // The first two events fall into that gap and have to wait in the adaptor's queue.
  AnalyticsWorld world("services/facebook", R"({"initSeconds": 30})");
  ASSERT_TRUE(world.RunUntil([] { return Sdk().AnalyticsManager().IsReadyToTrack(); }));
  Reports().NewTrackingEvent("first");
  Reports().NewTrackingEvent("second");
  world.Play("wait-text \"Accept\"\ntap-text \"Accept\"");
  // Waiting for the adaptor's own log line puts the third event after the initialization, so it
  // tests the way past the queue.
  world.Play("wait-log \"[ANALYTICS] FacebookAnalyticsAdaptor has been initialized. Clearing the queue.\"");
  Reports().NewTrackingEvent("third");
  // A second clearing must deliver nothing, otherwise "first" and "second" would appear again in
  // the journal.
  for (const auto& adaptor : Adaptors()) adaptor->ClearQueue();
  world.Quit();
  EXPECT_THAT(world.Calls("facebook"),
              ElementsAre(StartsWith("Init "), "ActivateApp", "first", "second", "third"));
}

TEST(Analytics, AFacebookSdkThatFailsToStartDoesNotHoldUpOurs) {
  AnalyticsWorld world("services/facebook", R"({"failsToInitialize": true})");
  world.RunUntilStarted();
  // Confirms that the injected failure took hold; without it the successful start above would say
  // nothing about a broken Facebook.
  EXPECT_FALSE(Service<IFacebook>().IsInitialized());
}

TEST(Analytics, AServiceThatFailsRefusesItsCallsAndTheOthersGoOn) {
  // Pairs each fault switch with the journal of the service it breaks. Every fault gets a fresh
  // world, in which all three journals are checked, nine checks in total.
  const std::pair<std::string, std::string> faults[] = {{"firebaseAnalyticsFails", "firebase_analytics"},
                                                        {"crashlyticsFails", "crashlytics"},
                                                        {"gameAnalyticsFails", "game_analytics"}};
  for (const auto& [fault, failing] : faults) {
    AnalyticsWorld world("services/analytics", Json{{fault, true}}.dump());
    world.RunUntilStarted();
    PlayLevel(1);
    EXPECT_THAT(BackendEvents(world), Contains("Level_Completed level=1 score=150")) << fault;
    for (const auto& [ignored, service] : faults) {
      // Reads the raw entries rather than the summaries, because the check asks whether the member
      // "refused" exists. The assertion below guards back(), which is undefined on an empty
      // vector.
      const auto calls = ReadJournal(world.DataDir(), service);
      ASSERT_FALSE(calls.empty()) << service;
      // Compares two truths, so it fails both when the broken service accepts its last call and
      // when a healthy one refuses it.
      EXPECT_EQ(calls.back().contains("refused"), service == failing) << fault << ", " << service;
    }
  }
}

TEST(Analytics, AReceiptIsWrittenToNoLogOrJournal) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  Reports().IAPResponse("proof-of-purchase", "EUR", 2, "pack", "gold", "shop", true);
  Reports().SubscriptionResponse("proof-of-purchase", "EUR", 3, "monthly", "vip", true);
  // The shared ending "_Response" finds the purchase and the subscription with one pattern, hence
  // two. It also shows that the events were sent, with the receipt replaced, before the files are
  // searched for the original text.
  EXPECT_EQ(Containing("_Response receipt=(hidden) ", BackendEvents(world)).size(), 2u);
  for (const char* folder : {"logs", "services"}) {
    for (const auto& file : std::filesystem::directory_iterator(world.DataDir() / folder)) {
      EXPECT_EQ(ReadFile(file).value().find("proof-of-purchase"), std::string::npos) << file.path();
    }
  }
}

TEST(Analytics, AResumeMakesFacebookReadyButLeavesItsQueueToTheActivation) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  // Since this step never runs, the second adaptor is never activated through it, and only the
  // resume can make it ready.
  SDKInitializationStep neverRun;
  FacebookAnalyticsAdaptor adaptor("Facebook", neverRun);
  adaptor.OnAppPause(true);
  // Reported before the adaptor is ready, so it is queued. The resume lets "later" go straight
  // out, and the queued level follows only with ClearQueue, which is why it comes last in the
  // journal.
  adaptor.TrackLevelComplete(EventData{"bonus", "5"});
  adaptor.OnAppPause(false);
  adaptor.TrackCustomEvent(EventData{"later"});
  adaptor.ClearQueue();
  world.Quit();
  // The second ActivateApp comes from the resume. Level 3 is sent with the value 3.0 elsewhere,
  // while the text "bonus", which is no number, is sent with 1.0.
  EXPECT_THAT(world.Calls("facebook"), ElementsAre(StartsWith("Init "), "ActivateApp", "ActivateApp", "later",
                                                   "fb_mobile_level_achieved 1.0 fb_level=bonus"));
}

TEST(Analytics, PauseResumeAndQuitDriveTheStoredSession) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  world.Play("pause\nresume\npause");
  // A pause this long ends the stored session: the resume after it gives End and Start, where the
  // short pause before gave Continue.
  Time().Skip(601);
  world.Play("resume");
  // Read after the long pause, so it is the id of the new session, which the restarted SDK has to
  // pick up again.
  const int64_t session = Sdk().DataManager().GetTracking().Data().SessionID();
  world.Restart();
  world.RunUntilStarted();
  EXPECT_EQ(Sdk().DataManager().GetTracking().Data().SessionID(), session);
  world.Quit();

  std::string steps;
  for (const std::string& event : Containing("SDKSession_", world.Calls("firebase_analytics"))) {
    // Cuts the step out of the event name: "SDKSession_Pause" followed by parameters gives
    // "Pause". The journal spans both runs, so the restart shows up as Pause and Continue within
    // one session.
    steps += Split(Split(event, ' ')[0], '_')[1] + " ";
  }
  EXPECT_EQ(steps, "Start Pause Continue Pause End Start Pause Continue Pause ");
  EXPECT_EQ(Containing("ActivateApp", world.Calls("facebook")).size(), 4u) << "two starts and two resumes";
}

TEST(Analytics, WithdrawnConsentIsRecordedButStopsNoEvent) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  Sdk().ConsentManager().ApplyConsent(ConsentChangeReason::UserInitiated, false, false, true);
  world.Run(1);
  // The flags are read while the run is alive. The level is played only after the change, so its
  // arrival shows that the denied consent holds nothing back.
  for (const auto& adaptor : Adaptors()) EXPECT_FALSE(adaptor->IsConsentGranted()) << adaptor->Name();
  PlayLevel(2);
  EXPECT_THAT(BackendEvents(world), Contains("Level_Completed level=2 score=150"));
}

TEST(Analytics, SwitchedOffItActivatesTheAdaptorsButRoutesNothing) {
  AnalyticsWorld world("settings/global_config", R"({"analyticsEnabled": false})");
  world.RunUntilStarted();
  PlayLevel(1);
  // Switched off, the module starts no session, so the first pause is one too many for the record.
  AllowErrors("Consecutive App Pause Requested For Tracking Data");
  world.Play("pause\nresume");

  EXPECT_FALSE(Sdk().AnalyticsManager().IsReadyToTrack());
  EXPECT_EQ(world.LogCount("[ANALYTICS] Analytics module is disabled", LogType::Warning), 1);
  // Activation does not depend on routing, so the adaptors are ready although the module is not.
  for (const auto& adaptor : Adaptors()) EXPECT_TRUE(adaptor->IsAdaptorReady()) << adaptor->Name();
  EXPECT_NE(Sdk().DataManager().GetTracking().Data().SessionID(), 0);
  EXPECT_TRUE(world.Logged("[ADJ] Level Passed: 1")) << "attribution listens for itself";
  EXPECT_THAT(BackendEvents(world), IsEmpty());
  // A resume that reached the adaptor would add another ActivateApp, so the two entries also show
  // that pause and resume are not passed on.
  EXPECT_THAT(world.Calls("facebook"), ElementsAre(StartsWith("Init "), "ActivateApp"));
}

// Writes down which of its operations were called.
struct RecordingAdaptor : AnalyticsAdaptor {
  using AnalyticsAdaptor::AnalyticsAdaptor;
  void ClearQueue() override { calls.push_back("ClearQueue"); }
  void OnAppPause(bool pauseStatus) override { calls.push_back(pauseStatus ? "Pause" : "Resume"); }
  void SetConsent(bool isConsentGranted) override { calls.push_back(isConsentGranted ? "Grant" : "Deny"); }
  // The first text is the event's name, so a tracking event "once" is recorded as just that.
  void TrackCustomEvent(EventTexts e) override { calls.push_back(e[0]); }
  std::vector<std::string> calls;
};

TEST(Analytics, AnAdaptorListedTwiceHearsEachEventOnceButEachCallOfTheModuleTwice) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  // This second module shares the session record with the run's own, so its session calls are repeats.
  AllowErrors("Consecutive App Continue Requested For Tracking Data");
  AllowErrors("Consecutive App Pause Requested For Tracking Data");
  SDKInitializationStep moduleStep, serviceStep;
  const auto adaptor = std::make_shared<RecordingAdaptor>("Twice", serviceStep);
  const auto settings = std::make_shared<AnalyticsSettings>();
  // The settings hold a bare address. Both steps are declared before the manager and so are
  // destroyed after it.
  settings->ModuleInitializationStep = &moduleStep;
  settings->SetAnalyticsAdaptors({adaptor, adaptor});
  AnalyticsManager manager;
  manager.Initialize(settings);
  moduleStep.Run();
  serviceStep.Run();
  world.Step(2);
  ASSERT_TRUE(manager.IsReadyToTrack());
  Reports().NewTrackingEvent("once");
  manager.OnAppPause(true);
  manager.SetConsent(false);
  // Events reach the adaptor once, but clearing, pausing and consent go through the list of
  // adaptors and so hit the same object twice.
  EXPECT_THAT(adaptor->calls,
              ElementsAre("ClearQueue", "ClearQueue", "once", "Pause", "Pause", "Deny", "Deny"));
}

TEST(Analytics, AnAdaptorThatTheSettingsListTwiceIsMadeOnce) {
  AnalyticsWorld world("settings/modules/analytics", R"({"analyticsAdaptors": [
      {"kind": "GameAnalyticsAdaptor", "initStep": "GameAnalytics"},
      {"kind": "FirebaseAnalyticsAdaptor", "initStep": "FirebaseAnalytics"},
      {"kind": "GameAnalyticsAdaptor", "initStep": "GameAnalytics"}]})");
  world.RunUntilStarted();
  ASSERT_EQ(Adaptors().size(), 3);
  // The list keeps its three entries, but the first and the last point to the same object. The
  // journal check below shows the effect: one start and one completion, not two of each.
  EXPECT_EQ(Adaptors()[0], Adaptors()[2]);
  PlayLevel(3);
  world.Quit();
  EXPECT_THAT(
      Containing("Level_3", world.Calls("game_analytics")),
      ElementsAre("NewProgressionEvent Start Level_3 100", "NewProgressionEvent Complete Level_3 150"));
}

TEST(Analytics, SettingsNameTheAdaptorThatIsWrong) {
  // The first case names an unknown kind, the second a known kind without its initStep.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"analyticsAdaptors": [{"kind": "Pigeon"}]})", "is not an analytics adaptor"},
      {R"({"analyticsAdaptors": [{"kind": "GameAnalyticsAdaptor"}]})", "must name a step"},
  };
  AllowErrors("assets/settings/modules/analytics.json");
  // The settings that come after the broken ones are never bound, and the host says so before the run ends.
  AllowErrors("No settings are bound for the module");
  for (const auto& [patch, problem] : cases) {
    // The world lives only inside the lambda, so an exception from its constructor or from Step
    // reaches the matcher, and nothing is left over for the next case.
    const auto start = [patch = patch] { AnalyticsWorld("settings/modules/analytics", patch).Step(); };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
  }
}

TEST(Analytics, AWatchedAdIsReportedFromItsRequestToItsRevenue) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  ASSERT_TRUE(world.RunUntil([] { return Sdk().AdManager().RewardedAdReadyToShow(false); }));
  Sdk().AdManager().ShowRewardedAd("bonus", false);
  world.Play("watch-ad\nwait 1");

  const auto backend = BackendEvents(world);
  // The loop variable is a std::string, as two string literals could not be joined with +.
  for (const std::string step : {"Trigger", "Impression", "Reward", "Dismiss"}) {
    EXPECT_EQ(Containing("Ad_Rewarded_" + step + " reward_type=bonus ", backend).size(), 1u) << step;
  }
  // Contains allows further requests, while the steps above have to occur exactly once.
  EXPECT_THAT(backend, Contains(StartsWith("Ad_Rewarded_Requested ")));
  EXPECT_THAT(world.Calls("adjust"), Contains(StartsWith("TrackAdRevenue mopub {")));
}

TEST(Analytics, ImpressionsFromTheBackgroundThreadAllArrive) {
  constexpr size_t kImpressions = 40;
  AnalyticsWorld world("settings/modules/attribution", R"({"rewardedImpressionToken": "seen"})");
  world.RunUntilStarted();
  // Written by the thread and polled by the test, so it has to be atomic.
  std::atomic<bool> done = false;
  // Declared after the world and the flag, so the thread is joined before either is destroyed,
  // even if an assertion leaves the test early.
  std::jthread mediation([&] {
    for (size_t i = 0; i < kImpressions; ++i) {
      Sdk().AdManager().CallbackRewardedAdImpression("c", "n", "p", 0.5, "u", 1);
    }
    done = true;
  });
  // Plays levels and steps the world while the thread is reporting, so both threads send events at
  // the same time. The run may end only after the flag is set, or late impressions would be
  // missed.
  for (int level = 1; level <= 5; ++level, world.Step()) PlayLevel(level);
  ASSERT_TRUE(world.RunUntil([&] { return done.load(); }));

  EXPECT_EQ(Containing("Ad_Rewarded_Impression", BackendEvents(world)).size(), kImpressions);
  EXPECT_EQ(Containing("Ad_Rewarded_Impression", world.Calls("firebase_analytics")).size(), kImpressions);
  EXPECT_EQ(Containing("Ad:Rewarded:Impression", world.Calls("game_analytics")).size(), kImpressions);
  EXPECT_EQ(Containing("TrackEvent seen", world.Calls("adjust")).size(), kImpressions);
}

struct CountingAdaptor : QueuedAdaptor<int> {
  using QueuedAdaptor::QueuedAdaptor;
  using QueuedAdaptor::SendEvent;
  // The vector has no lock, so the test relies on the base class never delivering from two threads
  // at once.
  void Deliver(const int& event) override { delivered.push_back(event); }
  std::vector<int> delivered;
};

// Event 0 is sent before the activation, 1 between Activate and ClearQueue, and 2 to 4999 from
// another thread while the queue is being cleared.
TEST(QueuedAdaptor, NothingOvertakesTheQueueDuringTheActivation) {
  constexpr int kEvents = 5000;
  SDKInitializationStep step;
  CountingAdaptor adaptor("Counting", step);
  adaptor.SendEvent(0);
  adaptor.Activate();
  adaptor.SendEvent(1);
  {
    std::jthread mediation([&] {
      for (int event = 2; event < kEvents; ++event) adaptor.SendEvent(event);
    });
    // The end of this block joins the thread, so the vector is read below only when no one writes
    // to it.
    adaptor.ClearQueue();
  }
  // The count reveals lost or repeated events, the sort order reveals one that overtook another.
  ASSERT_EQ(adaptor.delivered.size(), size_t{kEvents});
  EXPECT_TRUE(std::ranges::is_sorted(adaptor.delivered));
}

}  // namespace
}  // namespace kesto::test
