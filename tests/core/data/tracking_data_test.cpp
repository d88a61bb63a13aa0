/*
 * Checks how continues, pauses and interstitials become session events, counters and a stored
 * record. The fixture tests drive a TrackingData of their own against a clock set by hand and read
 * the outcome from an event recorder, where a bare Take discards what led up to the case. The two
 * Sessions tests run the whole SDK instead, one across restarts and one from a record written
 * beforehand. Events are compared as text, so their order and field layout count too.
 */
#include "core/data/tracking_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/advertisement_data.h"
#include "core/data/game_data.h"
#include "core/modules/data_module.h"
#include "core/modules/machine_learning_module.h"
#include "engine/base/unix_time.h"
#include "engine/runtime/device.h"
#include "engine/storage/preferences.h"
#include "history/collection_container.h"
#include "support/event_recorder.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using fmt::format;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A whole number of days since the epoch, so offset zero is midnight UTC and a negative offset
// falls on the day before.
constexpr int64_t kStart = 20'000 * TrackingData::MILLISECONDS_IN_A_DAY;

// The modules are initialised but not yet listening, and the history is what the test makes it.
class Tracking : public testing::Test {
 protected:
  Tracking() {
    Sessions().SetEntries({});
    Levels().SetEntries({});
    At(0);
  }

  static void At(int64_t ms) { Time().SetUnixMs(kStart + ms); }
  static MLDataCollection& Sessions() { return Sdk().MLManager().SessionCollectionContainer().Collection(); }
  static MLDataCollection& Levels() { return Sdk().MLManager().LevelCollectionContainer().Collection(); }
  static CollectionEntry& Begin(MLDataCollection& history, int64_t id) {
    CollectionEntry& entry = history.AddEntry({});
    entry.AddDetail(IdentifierDetail())->EntryID = id;
    entry.AddDetail(TimeDetail())->Start();
    return entry;
  }

  // Members are built in this order and destroyed in reverse, so the recorder and the tracking
  // data live wholly within the world. This TrackingData is not the one the data module holds.
  test::SdkWorld world;
  test::EventRecorder events;
  TrackingData tracking;
};

TEST_F(Tracking, TheFirstContinueStartsASessionAndSignsUp) {
  tracking.ProcessAppContinue();
  // The id is the start time in milliseconds times 10,000 plus 0 to 9998, so a session that starts
  // later has a larger id.
  EXPECT_GE(tracking.SessionID(), kStart * 10'000);
  EXPECT_LE(tracking.SessionID(), kStart * 10'000 + 9998);
  EXPECT_THAT(events.Take(),
              ElementsAre(format("OnSessionStart: 1.13.0,{},{},True,0", tracking.SessionID(), kStart),
                          format("SignUp: {},{}", ThisDevice().applicationVersion, ThisDevice().model)));
  EXPECT_TRUE(world.Logged("[ML] Session Update Last Entry Does Not Exist"));
}

TEST_F(Tracking, APauseOfMoreThanTenMinutesEndsTheSession) {
  tracking.ProcessAppContinue();
  const int64_t first = tracking.SessionID();
  tracking.ProcessInterstitialShow();
  Sdk().DataManager().GetAdData().Data().SetLastApproxPrice(AdvertisementData::AdType::BannerAd, 1);
  Sdk().DataManager().GetAdData().SaveData();
  events.Take();

  At(30'000);
  tracking.ProcessAppPause();
  // The gap since the pause at 30,000 is 600,000 ms, exactly ten minutes, which still continues
  // the session. The later gap, from 640,000 to 1,240,001, is one millisecond longer and ends it.
  At(630'000);
  tracking.ProcessAppContinue();
  EXPECT_TRUE(tracking.IsFirstSession());
  At(640'000);
  tracking.ProcessAppPause();
  At(1'240'001);
  tracking.ProcessAppContinue();

  // Play adds up over the visible spans: 30,000 ms, then 640,000 - 630,000 = 10,000 more, which
  // makes 40,000. The end event carries the time of the last pause, not that of the return.
  EXPECT_THAT(
      events.Take(),
      ElementsAre(format("OnSessionPause: 1.13.0,{},{},30000,0", first, kStart + 30'000),
                  format("OnSessionContinue: 1.13.0,{},{},30000,False,0", first, kStart + 630'000),
                  format("OnSessionPause: 1.13.0,{},{},40000,0", first, kStart + 640'000),
                  format("OnSessionEnd: 1.13.0,{},{},40000,0", first, kStart + 640'000),
                  format("OnSessionStart: 1.13.0,{},{},False,0", tracking.SessionID(), kStart + 1'240'001)));
  EXPECT_GT(tracking.SessionID(), first);
  EXPECT_FALSE(tracking.IsFirstSession());
  EXPECT_EQ(tracking.InterstitialCountForCurrentSession(), 0);
  EXPECT_FALSE(LoadRecord<AdvertisementData>("advertisement_data")
                   ->HasLastApproxPrice(AdvertisementData::AdType::BannerAd));
}

TEST_F(Tracking, ARepeatedCallIsRepairedWithoutCountingTheGap) {
  test::AllowErrors("Consecutive App Continue Requested For Tracking Data");
  test::AllowErrors("Consecutive App Pause Requested For Tracking Data");
  tracking.ProcessAppContinue();
  const int64_t id = tracking.SessionID();
  events.Take();
  At(700'000);
  tracking.ProcessAppContinue();
  // The missing pause is stamped with the time of the second continue, so the session keeps its id
  // although 700,000 ms have passed, and those count as 0 ms of play.
  EXPECT_THAT(events.Take(), ElementsAre(format("OnSessionPause: 1.13.0,{},{},0,0", id, kStart + 700'000),
                                         StartsWith("OnSessionContinue")));

  tracking.ProcessAppPause();
  events.Take();
  At(1'400'000);
  // The repair takes time of its own, which is neither play nor the moment of the pause.
  struct Slow : Referable {
  } slow;
  Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnSessionContinue,
                                              {&slow, [](const EventData&) { At(1'400'005); }});
  // The time of the pause has to be taken before the repairing continue is dispatched. The
  // listener moves the clock to 1,400,005, and a reading after it would report the pause 5 ms
  // late.
  tracking.ProcessAppPause();
  EXPECT_THAT(events.Take(), ElementsAre(StartsWith("OnSessionContinue"),
                                         format("OnSessionPause: 1.13.0,{},{},0,0", id, kStart + 1'400'000)));
  EXPECT_THAT(world.Errors(), ElementsAre("Consecutive App Continue Requested For Tracking Data",
                                          "Consecutive App Pause Requested For Tracking Data"));
}

TEST_F(Tracking, TheDayCounterStartsOverWithTheFirstInterstitialAfterMidnight) {
  EXPECT_EQ(tracking.SecondsSinceLastInsterstitial(), kStart / 1000);
  At(-2000);
  tracking.ProcessInterstitialShow();
  tracking.ProcessInterstitialShow();
  // From -2000 to 999 is 2999 ms, cut to 2 whole seconds. Midnight has passed, yet the day counter
  // still reads 2, because the next interstitial starts it over and not the reading.
  At(999);
  EXPECT_EQ(tracking.SecondsSinceLastInsterstitial(), 2);
  EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 2);
  tracking.ProcessInterstitialShow();
  EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 1);
  EXPECT_EQ(tracking.InterstitialCountForCurrentSession(), 3);

  // Almost 3,000,000,000 seconds have passed since the last interstitial, more than a 32-bit int
  // holds, so the answer stops at the largest int instead of wrapping.
  At(int64_t{3'000'000'000} * 1000);
  EXPECT_EQ(tracking.SecondsSinceLastInsterstitial(), 2147483647);
}

TEST_F(Tracking, StateUpdatesDescribeTheLastEntryOfTheHistory) {
  tracking.DispatchLevelStateUpdate();
  EXPECT_THAT(events.Take(), IsEmpty());

  tracking.ProcessAppContinue();
  Begin(Sessions(), 77);
  for (const int level : {4, 5, 4}) Begin(Levels(), level);
  Levels().AddEntry({});  // Its details were lost.
  CollectionEntry& attempt = Begin(Levels(), 4);
  attempt.AddDetail(LevelDetail())->LevelState = LevelState::Running;
  attempt.GetDetail<TimeDetail>()->PauseAt(kStart + 1000);
  attempt.GetDetail<TimeDetail>()->ContinueAt(kStart + 3000);
  events.Take();
  At(5000);

  // The 3 counts the entries with id 4; the 5 and the entry without details are left out. Of the
  // 5000 ms since the start, the pause from 1000 to 3000 takes 2000 and leaves 3000 of play.
  tracking.DispatchLevelStateUpdate();
  tracking.ProcessAppPause();
  EXPECT_THAT(events.Take(),
              ElementsAre(format("OnLevelStateUpdate: 4,3,{},-1,Running,3000,0,2000,5000", kStart),
                          StartsWith("OnSessionPause"),
                          format("OnSessionStateUpdate: 77,{},-1,5000,0,0,5000,1", kStart)));
}

TEST(Sessions, ALaterRunContinuesOrRenewsTheStoredOne) {
  using enum GameEventType;
  test::SdkWorld world;
  world.RunUntilStarted();
  const int64_t id = Sdk().DataManager().GetTracking().Data().SessionID();
  const auto eventsAfter = [&](double seconds) {
    world.Restart(seconds);
    test::EventRecorder events({OnSessionStart, OnSessionContinue, OnSessionEnd, SignUp});
    world.RunUntilStarted();
    EXPECT_THAT(world.Errors(), IsEmpty());
    return events.Take();
  };

  // The limit of 600 seconds lies between the two calls. The second builds on the first, so it
  // also shows that the continued run kept the id.
  EXPECT_THAT(eventsAfter(590),
              ElementsAre(testing::MatchesRegex(format("OnSessionContinue: 1.13.0,{},.*,True,1", id))));
  EXPECT_THAT(eventsAfter(610),
              ElementsAre(StartsWith(format("OnSessionEnd: 1.13.0,{},", id)), StartsWith("OnSessionStart")));
}

// Sums and differences of a stored time that no calendar holds would overflow, so such a record is set aside
// whole and the player starts afresh.
TEST(Sessions, AStoredTimeBeyondTheCalendarCostsTheRecordButNotTheRun) {
  using enum GameEventType;
  test::AllowErrors("The stored value \"tracking_data\" is damaged");
  // The bound itself is accepted on both sides and one step beyond it is refused. A focus loss in
  // the far future gives a negative gap, which continues the session; one in the far past gives a
  // gap over ten minutes, which ends it. The smallest int64 has no positive counterpart, so a
  // check by absolute value would overflow.
  const struct {
    int64_t lastFocusLost;
    const char* heard;
  } cases[] = {{kLatestUnixMs, "OnSessionContinue"},
               {kLatestUnixMs + 1, "OnSessionStart SignUp"},
               {-kLatestUnixMs, "OnSessionEnd OnSessionStart"},
               {-kLatestUnixMs - 1, "OnSessionStart SignUp"},
               {std::numeric_limits<int64_t>::min(), "OnSessionStart SignUp"}};
  for (const auto& [lost, expected] : cases) {
    const auto store = [lost = lost] {
      Prefs().SetString("tracking_data",
                        format(R"({{"_sessionCountAllTime":5,"_sessionStartTime":{0},"_sessionEndTime":{0},)"
                               R"("_lastFocusGainedTime":{0},"_lastFocusLostTime":{1},"_sessionID":7,)"
                               R"("_visible":false}})",
                               Time().UnixMs() - 60'000, lost));
    };
    test::SdkWorld world({.beforeStart = store});
    test::EventRecorder events({OnSessionStart, OnSessionContinue, OnSessionEnd, SignUp});
    world.RunUntilStarted();
    std::vector<std::string> heard;
    for (const std::string& event : events.Take()) heard.push_back(event.substr(0, event.find(':')));
    EXPECT_EQ(Join(heard, " "), expected) << lost;
    // SignUp comes last just where the player starts afresh, so it tells which cases must set the
    // record aside and log one error.
    const bool damaged = std::string_view(expected).ends_with("SignUp");
    EXPECT_EQ(Prefs().Has("tracking_data.corrupt"), damaged) << lost;
    EXPECT_EQ(world.Errors().size(), damaged ? 1u : 0u) << lost;
  }
}

}  // namespace
}  // namespace kesto
