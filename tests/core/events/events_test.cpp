/*
 * Checks the text of the events that integration calls send, and how the event bus and the state
 * manager treat their listeners. One table of reports serves two tests: sent through the SDK's own
 * object each report must produce its event, and sent through an object that was never initialised
 * each must log an error and send nothing.
 */
#include <gmock/gmock.h>

#include "core/events/game_event_dispatcher.h"
#include "core/events/game_event_manager.h"
#include "core/states/game_state_manager.h"
#include "support/event_recorder.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Report {
  std::function<void(IntegrationEvents&)> send;
  const char* event;
  // Set for the reports that are followed by a second event, the level state update. The test then
  // expects exactly two events, in that order.
  bool updatesLevelState = false;
};

const IntegrationEvents::Parameters kHard = {{"mode", "hard"}};
// The layout depends on the outcome. A passed level reports 340 and drops 0.75, a failed one does
// the reverse, and a refused purchase sends No_Receipt in place of the receipt it was given. Extra
// parameters are appended as key, then value.
const Report kReports[] = {
    {[](auto& api) { api.StartLevel(3, 0, kHard); }, "OnLevelStarted: 3,0,mode,hard", true},
    {[](auto& api) { api.SetLevelProgress(3, 0.1f); }, "OnLevelProgress: 3,0.1"},
    {[](auto& api) { api.TrackLevelProgress(3, 1, kHard); }, "OnTriggerTrackLevelProgress: 3,1,mode,hard",
     true},
    {[](auto& api) { api.ResumeLevel(5, 0.25f, IntegrationEvents::ResumeLevelSource::GameCoin); },
     "OnLevelResumed: 5,0.25,GameCoin", true},
    {[](auto& api) { api.FinishLevel(true, 12, 340, 0.75f); }, "OnLevelPassed: 12,340", true},
    {[](auto& api) { api.FinishLevel(false, 12, 340, 0.75f); }, "OnLevelFailed: 12,0.75", true},
    {[](auto& api) { api.NewTrackingEvent("tutorial"); }, "OnCustomTrackingEvent: tutorial"},
    {[](auto& api) { api.IAPRequest("EUR", 1.99f, "gems", "g1", "shop"); },
     "OnIAPRequest: EUR,1.99,gems,g1,shop"},
    {[](auto& api) { api.IAPResponse("r", "EUR", 2, "gems", "g1", "shop", true); },
     "OnIAPResponse: r,EUR,2,gems,g1,shop,True"},
    {[](auto& api) { api.IAPResponse("r", "EUR", 2, "gems", "g1", "shop", false); },
     "OnIAPResponse: No_Receipt,EUR,2,gems,g1,shop,False"},
    {[](auto& api) { api.SubscriptionRequest("USD", 5, "vip", "v1"); },
     "OnSubscriptionRequest: USD,5,vip,v1"},
    {[](auto& api) { api.SubscriptionResponse("r", "USD", 5, "vip", "v1", false); },
     "OnSubscriptionResponse: No_Receipt,USD,5,vip,v1,False"},
};

TEST(IntegrationEvents, EachReportHasItsLayout) {
  test::SdkWorld world;
  test::EventRecorder events;
  for (const Report& report : kReports) {
    report.send(Sdk().GameEventManager().IntegrationEvents());
    if (report.updatesLevelState) {
      EXPECT_THAT(events.Take(), ElementsAre(report.event, StartsWith("OnLevelStateUpdate: ")));
    } else {
      EXPECT_THAT(events.Take(), ElementsAre(report.event));
    }
  }
}

TEST(IntegrationEvents, ReportsBeforeInitialisationAreRefused) {
  test::AllowErrors(" called before Kesto SDK initialized.");
  test::SdkWorld world;
  test::EventRecorder events;
  IntegrationEvents uninitialized;
  for (const Report& report : kReports) report.send(uninitialized);
  EXPECT_THAT(events.Take(), IsEmpty());
  // One error for each refused report, so a call that lacked the check would show up here even if
  // it sent nothing.
  EXPECT_EQ(world.LogCount("called before Kesto SDK initialized.", LogType::Error), std::ssize(kReports));
}

TEST(GameEvents, AListenerHearsItsTypeOncePerSubscription) {
  test::SdkWorld world;
  auto& dispatcher = Scene().Create("Button").Add<GameEventDispatcher>();
  dispatcher.eventType = GameEventType::OnATTBypassed;
  dispatcher.eventData = {"x"};
  std::string heard;
  const OnGameEventSent listener = [&](const EventData& data) { heard += data.at(0); };
  IGameEventManager& bus = Sdk().GameEventManager();

  // The same listener is subscribed twice, so the first dispatch appends "x" twice. Unsubscribing
  // takes away one of the two, which leaves a single "y", and the event of another type adds
  // nothing.
  bus.SubscribeGameEvent(dispatcher.eventType, listener);
  bus.SubscribeGameEvent(dispatcher.eventType, listener);
  dispatcher.DispatchGameEvent();
  bus.DispatchGameEvent(GameEventType::None, {"other"});
  bus.UnsubscribeGameEvent(dispatcher.eventType, listener);
  bus.DispatchGameEvent(dispatcher.eventType, {"y"});
  EXPECT_EQ(heard, "xxy");
}

TEST(GameStates, EverySetIsAnnouncedAfterItIsStored) {
  test::World world;
  GameStateManager states;
  EXPECT_EQ(states.GetCurrentState(), GameState::Start);
  int calls = 0;
  // The comparison binds tighter than the addition, so a call counts only if the manager already
  // returns the announced state. Setting the same state again is announced as well, hence 2.
  states.SubscribeStateChange([&](GameState state) { calls += states.GetCurrentState() == state; });
  states.SetCurrentState(GameState::CoreGame);
  states.SetCurrentState(GameState::CoreGame);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(world.LogCount("STATE CHANGED TO: CoreGame", LogType::Warning), 2);
}

}  // namespace
}  // namespace kesto
