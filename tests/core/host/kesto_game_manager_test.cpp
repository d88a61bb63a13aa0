/*
 * Runs the whole SDK in a simulated world and checks what its host promises: when listeners and
 * modules are called, in which order modules complete, and how the host copes with failures, a
 * missing network or a second copy of itself. Time moves when a test steps, runs or plays a
 * script. Replacement modules are bound through beforeStart, so that they are in place before the
 * SDK starts, and the backend's journal shows what was really sent.
 */
#include "core/host/kesto_game_manager.h"

#include <gmock/gmock.h>
#include <morvo/morvo_types.h>

#include "core/modules/ab_testing_module.h"
#include "core/modules/ad_module.h"
#include "core/modules/analytics_module.h"
#include "core/modules/attribution_module.h"
#include "core/modules/data_module.h"
#include "core/modules/machine_learning_module.h"
#include "core/modules/ui_module.h"
#include "core/remote_config/ab_testing_manager.h"
#include "core/states/game_state_manager.h"
#include "platform/kesto_platform.h"
#include "services/backend/backend_stand_in.h"
#include "support/event_recorder.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using test::SdkWorld;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Stands in for the game state module and records the calls the host makes. The overrides do not
// pass the calls on to the base class.
class SpyModule : public GameStateManager {
 public:
  std::vector<std::string> calls;

  void Update(float) override { calls.push_back("update"); }
  void OnAppPause(bool pause) override { calls.push_back(pause ? "pause" : "resume"); }
  void OnAppQuit() override { calls.push_back("quit"); }
};

TEST(Host, CallsEachStartedListenerOnce) {
  SdkWorld world;
  std::vector<std::string> calls;
  const OnKestoSDKStartedDelegate withdrawn = [&] { calls.push_back("withdrawn"); };
  // A listener runs while Started is still false. One that it adds during the raise is called too,
  // after those already waiting, which is why "during" follows "second".
  Sdk().SubscribeToKestoSDKStartedEvent([&] {
    calls.push_back("early");
    EXPECT_FALSE(Sdk().Started());
    Sdk().SubscribeToKestoSDKStartedEvent([&] { calls.push_back("during"); });
  });
  Sdk().SubscribeToKestoSDKStartedEvent(withdrawn);
  Sdk().SubscribeToKestoSDKStartedEvent([&] { calls.push_back("second"); });
  Sdk().UnSubscribeToKestoSDKStartedEvent(withdrawn);

  world.RunUntilStarted();
  Sdk().SubscribeToKestoSDKStartedEvent([&] { calls.push_back("late"); });
  // The extra steps would bring out a second call to a listener that had not been dropped after
  // its first.
  world.Step(5);

  EXPECT_THAT(calls, ElementsAre("early", "second", "during", "late"));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

// The started event and each step's completion are raised once, so a listener that stopped the raise would
// leave the listeners after it unheard for good, and the SDK unstarted.
TEST(Host, AFailingListenerKeepsNoOtherFromTheStart) {
  test::AllowErrors("a listener failed");
  const auto spy = std::make_shared<SpyModule>();
  SdkWorld world({.beforeStart = [&] { Services().Bind<IGameStateManager>(spy); }});
  const auto fail = [] { throw std::runtime_error("a listener failed"); };
  // The same failure is planted in a module's completion and in the started event, so two errors
  // are expected and the start must get past both.
  Sdk().UIManager().InitCompleted.Add(fail);
  std::vector<std::string> heard;
  Sdk().SubscribeToKestoSDKStartedEvent(fail);
  Sdk().SubscribeToKestoSDKStartedEvent([&] { heard.push_back("started"); });

  world.RunUntilStarted();
  world.Step();
  EXPECT_THAT(heard, ElementsAre("started"));
  // A single "update" after a single step also shows that the module had no updates before the
  // start.
  EXPECT_THAT(spy->calls, ElementsAre("update"));
  EXPECT_THAT(world.Errors(), ElementsAre("a listener failed", "a listener failed"));
}

TEST(Host, ModulesHearOfTheApplicationOnlyOnceStarted) {
  const auto spy = std::make_shared<SpyModule>();
  SdkWorld world({.beforeStart = [&] { Services().Bind<IGameStateManager>(spy); }});
  world.Step();
  EXPECT_TRUE(KestoGameManager::InternetReachable());
  world.Play("offline\npause\nresume\nwait 0.1");
  EXPECT_FALSE(KestoGameManager::InternetReachable());
  EXPECT_THAT(spy->calls, IsEmpty());

  world.Play("online");
  world.RunUntilStarted();
  // Drops the updates that came with the start, so that the list below holds one step and the
  // three application calls.
  spy->calls.clear();
  world.Step();
  App().SetPaused(true);
  App().SetPaused(false);
  world.Quit();
  EXPECT_THAT(spy->calls, ElementsAre("update", "pause", "resume", "quit"));
}

TEST(Host, StampsWhatStartUpTracksWithTheNetworkOfTheMoment) {
  SdkWorld world;
  world.RunUntilStarted();
  ASSERT_TRUE(world.RunUntil([] { return KestoPlatform::PendingAnalyticsEventCount() == 0; }));
  world.Quit();
  const std::vector<Json> events = test::ReadJournal(world.DataDir(), "backend", "event");
  // Without this an empty journal would pass, since the loop below would check nothing.
  ASSERT_FALSE(events.empty());
  for (const Json& event : events) EXPECT_FALSE(event.at("isOffline").get<bool>()) << event.at("name");
}

TEST(Host, ModulesCompleteInTheOrderTheyRelyOn) {
  SdkWorld world;
  const std::map<std::string, IModule*> modules = {{"history", &Sdk().MLManager()},
                                                   {"data", &Sdk().DataManager()},
                                                   {"ui", &Sdk().UIManager()},
                                                   {"ads", &Sdk().AdManager()},
                                                   {"analytics", &Sdk().AnalyticsManager()},
                                                   {"attribution", &Sdk().AttributionManager()},
                                                   {"remote", &Sdk().ABTestingManager()},
                                                   {"consent", &Sdk().ConsentManager()}};
  std::map<std::string, size_t> place;
  for (const auto& [name, module] : modules) {
    // The size is read before the insertion, so the first module to complete gets place 0. A
    // repeated completion would change nothing, because emplace keeps the entry it finds.
    module->InitCompleted.Add([&place, name = name] { place.emplace(name, place.size()); });
  }
  world.RunUntilStarted();

  // Pairs and not a full sequence, so modules that do not rely on each other, such as data and ui,
  // may complete in either order. A module that never completed makes at() throw.
  const std::pair<const char*, const char*> orders[] = {{"history", "ads"},       {"data", "analytics"},
                                                        {"ui", "analytics"},      {"ads", "analytics"},
                                                        {"analytics", "remote"},  {"attribution", "remote"},
                                                        {"analytics", "consent"}, {"attribution", "consent"}};
  for (const auto& [first, second] : orders)
    EXPECT_LT(place.at(first), place.at(second)) << first << " " << second;
}

TEST(Host, BecomesPlayableWithoutANetworkAndStartsOnceThereIsOne) {
  // A run that ends before the SDK starts hears no quit, so the next run's session start finds the player
  // still there.
  test::AllowErrors("Consecutive App Continue Requested For Tracking Data");
  test::AllowErrors("Login attempt ");
  SdkWorld world({.offline = true});
  world.RunUntilPlayable();
  world.Run(5);
  EXPECT_FALSE(Sdk().Started());

  world.Restart();
  world.RunUntilPlayable();
  // The limit applies to the second run, which is still offline, so a returning player must not
  // wait for the network.
  EXPECT_LT(Time().Real(), 1) << "virtual seconds that a returning player waited";
  world.Play("online");
  world.RunUntilStarted();
}

TEST(Host, ASecondOneLeavesTheFirstAndItsModulesAlone) {
  SdkWorld world;
  world.RunUntilStarted();
  const KestoGameManager* host = &Sdk();
  const IDataManager* data = &Sdk().DataManager();
  const size_t roots = Scene().Roots().size();

  // The second host has to remove itself within two steps, or the number of roots would grow by
  // one. Loading the scene is the other way a second host could appear, and there the original
  // must be the one that remains.
  Scene().Instantiate(KestoGameManager::kTemplate);
  world.Step(2);
  EXPECT_EQ(Scene().Roots().size(), roots);

  Scene().Load(0);
  world.Step(2);
  EXPECT_THAT(Scene().FindAll<KestoGameManager>(), ElementsAre(host));
  EXPECT_EQ(&Sdk().DataManager(), data);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Host, StopsWhenAModuleHasNoSettingsForItsContext) {
  test::AllowErrors("No settings are bound for the module \"data-module\"");
  // The patch leaves the data settings with a context that is not selected, so none are bound. The
  // step then throws, and the application is left with exit status 2.
  SdkWorld world({.assetPatches = {{"settings/modules/data", R"({"contextKeys": ["Other"]})"}}});
  EXPECT_THAT([&] { world.Step(2); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"data-module\"")));
  EXPECT_EQ(App().ExitStatus(), 2);
}

TEST(Host, JudgesTheAdvertisingIdAndReportsItOnceAnalyticsIsReady) {
  SdkWorld world;
  test::EventRecorder events({GameEventType::IDFAResponse});
  // An id is usable if it holds something besides zeros and dashes, as "0-9" does with its nine.
  // The answer switches with each case, so it follows the latest response and is not kept from an
  // earlier one.
  const std::pair<std::string, bool> cases[] = {
      {"00-0a", true}, {"", false}, {"0-9", true}, {"0000-0000", false}};
  for (const auto& [id, usable] : cases) {
    KestoPlatform::IDFAResponseReceived->Raise(id, usable, "why");
    EXPECT_EQ(Sdk().IdfaReceived(), usable) << id;
  }
  world.Step();
  EXPECT_THAT(events.Take(), IsEmpty());

  ASSERT_TRUE(world.RunUntil([] { return Sdk().AnalyticsManager().IsReadyToTrack(); }));
  world.Step();
  // Responses that came before analytics was ready are kept and sent in the order of arrival, the
  // unusable ones included.
  EXPECT_THAT(events.Take(), ElementsAre("IDFAResponse: 00-0a,True,why", "IDFAResponse: ,False,why",
                                         "IDFAResponse: 0-9,True,why", "IDFAResponse: 0000-0000,False,why"));
}

TEST(Host, OpensTheDebugPanelOnlyWhenTheLoginReplyEnablesIt) {
  for (const bool enabled : {false, true}) {
    SdkWorld world({.options = {.debugPanel = enabled}});
    world.RunUntilStarted();
    world.Step(5);
    EXPECT_EQ(Scene().FindByName("AdminPanelCanvas") != nullptr, enabled);
    EXPECT_TRUE(world.Logged(enabled ? "[AdminPanel] Initialized" : "[AdminPanel] Debug Mode false"));
  }
}

// As a remote configuration would that completes only after several logins.
class HeldRemoteConfiguration : public ABTestingManager {
 public:
  std::atomic<bool> held = false;
  // While held, the module reports itself as incomplete even though the real one has finished, so
  // work that waits for it stays waiting.
  bool IsInitCompleted() const override { return !held && ABTestingManager::IsInitCompleted(); }
};

TEST(Host, TheLoginReplyThatStandsOnceRemoteConfigurationIsReadyDecidesOnTheDebugPanel) {
  std::atomic<bool> enabled = false;
  const auto remote = std::make_shared<HeldRemoteConfiguration>();
  SdkWorld world({.beforeStart = [&] { Services().Bind<IABTestingManager>(remote); }});
  Service<BackendStandIn>().EditLoginReplies([&](LoginResponse& reply) { reply.debugPanel = enabled; });
  world.RunUntilStarted();
  remote->held = true;
  // Expiring the sessions makes the next tracked event log in again. The wait ends when the
  // panel's marker appears once more in the log, so each reply has arrived before the next is
  // prepared.
  const auto logInAgain = [&](bool enablesPanel) {
    enabled = enablesPanel;
    const int logIns = world.LogCount("[[AdminPanel]]");
    Service<BackendStandIn>().ExpireSessions();
    KestoPlatform::TrackAnalyticsEvent("event");
    return world.RunUntil([&] { return world.LogCount("[[AdminPanel]]") > logIns; });
  };
  ASSERT_TRUE(logInAgain(true));
  ASSERT_TRUE(logInAgain(false));
  world.Step(5);
  // The one line comes from the login at start-up. The two later replies are still waiting and
  // have decided nothing.
  EXPECT_EQ(world.LogCount("[AdminPanel] Debug Mode false"), 1);

  remote->held = false;
  world.Step(5);
  // Both waiting replies are decided on release, which adds two lines to the first. Both say false
  // although one reply had enabled the panel, because the last reply counts.
  EXPECT_EQ(world.LogCount("[AdminPanel] Debug Mode false"), 3);
  EXPECT_EQ(Scene().FindByName("AdminPanelCanvas"), nullptr);
}

TEST(Host, DataRequestsReachTheBackend) {
  SdkWorld world;
  world.RunUntilStarted();
  Sdk().RequestData("player@example.com", "555", "unused");
  Sdk().DeleteData("player@example.com", "unused");
  EXPECT_TRUE(world.RunUntil([&] {
    return test::ReadJournal(world.DataDir(), "backend", "dataDownloadRequest").size() == 1 &&
           test::ReadJournal(world.DataDir(), "backend", "dataRemovalRequest").size() == 1;
  }));
}

TEST(Host, DoAfterCallsBackOnceUnlessStopped) {
  SdkWorld world;
  bool ready = false;
  int calls = 0;
  Sdk().DoAfter([&] { return ready; }, [&] { ++calls; });
  // Adds 10 so that a stopped callback that ran after all would show in the total: 11 instead of
  // 1.
  Sdk().DoAfter([&] { return ready; }, [&] { calls += 10; }).Stop();
  // A missing callback is allowed and must not log an error once the condition holds.
  Sdk().DoAfter([&] { return ready; }, nullptr);
  world.Step(3);
  EXPECT_EQ(calls, 0);
  ready = true;
  world.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

}  // namespace
}  // namespace kesto
