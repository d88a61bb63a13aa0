/*
 * Checks how TimeDetail divides a session into online, offline and paused time, and how it records
 * pauses and changes of connection. Tests of the sums build a finished record from Times and load
 * it through JSON, while tests of the recording call the timer's own methods. The fixture sets the
 * clock to 50,000 ms, which the unfinished and live cases count from.
 */
#include "history/time_detail.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/device.h"
#include "support/world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stamps = std::vector<int64_t>;

struct Times {
  // In both fields -1 stands for a moment that has not come: not started, or still running.
  int64_t start = -1, finish = -1;
  Stamps paused, continued, online, offline;

  // Loads the stamps under their stored field names, so a test can set up any history without
  // stepping the clock through it.
  TimeDetail Detail() const {
    const Json record = {{"_startedAt", start},       {"_finishedAt", finish}, {"_pausedAt", paused},
                         {"_continuedAt", continued}, {"_onlineAt", online},   {"_offlineAt", offline}};
    return FromJson<TimeDetail>(record.dump());
  }
};

class TimeDetailTest : public testing::Test {
 protected:
  // The world is a member and so already exists when this body sets its clock.
  TimeDetailTest() { Time().SetUnixMs(50'000); }
  test::World world;
};

TEST_F(TimeDetailTest, SplitsItsTimeIntoOnlineOfflineAndPaused) {
  // A pause takes precedence over being offline. In "goes offline while paused", 1000 to 2000 is
  // online, 2000 to 5000 paused although the connection drops at 4000, 5000 to 8000 offline and
  // 8000 to 9000 online again: 2000, 3000 and 3000. The unfinished case runs to the clock's
  // 50,000, which gives 10,000 in all, less a pause of 4000.
  const struct {
    const char* name;
    Times times;
    int64_t online, offline, inactive;
  } cases[] = {
      {"never started", {}, 0, 0, 0},
      {"no stamps", {1000, 5000}, 4000, 0, 0},
      {"one pause", {1000, 9000, {3000}, {6000}, {1000}}, 5000, 0, 3000},
      {"ends paused", {1000, 9000, {3000}}, 2000, 0, 6000},
      {"goes offline", {1000, 9000, {}, {}, {1000}, {4000}}, 3000, 5000, 0},
      {"goes offline while paused", {1000, 9000, {2000}, {5000}, {1000, 8000}, {4000}}, 2000, 3000, 3000},
      {"stamps after the finish", {1000, 2000, {2000}, {7000}, {1000}, {8000}}, 1000, 0, 0},
      {"unfinished", {40'000, -1, {41'000}, {45'000}}, 6000, 0, 4000},
      {"finish before the start", {5000, 4000}, -1000, 0, 0},
  };
  for (const auto& [name, times, online, offline, inactive] : cases) {
    SCOPED_TRACE(name);
    const TimeDetail timer = times.Detail();
    EXPECT_EQ(timer.GetOnlineDuration(), online);
    EXPECT_EQ(timer.GetOfflineDuration(), offline);
    EXPECT_EQ(timer.GetInactiveDuration(), inactive);
    EXPECT_EQ(timer.GetTotalDuration(), online + offline + inactive);
  }
}

TEST_F(TimeDetailTest, SumsOnlyTheFirst999Stamps) {
  Times times{1000, 1'000'000};
  for (int i = 0; i < 600; ++i) {
    times.paused.push_back(1010 + 20 * i);
    times.continued.push_back(1020 + 20 * i);
  }
  // Pauses and continues alternate, so the 999th stamp is the 500th pause. The 500 stretches of 10
  // ms before it count as active, and all later time counts as paused.
  EXPECT_EQ(times.Detail().GetActiveDuration(), 500 * 10);
}

TEST_F(TimeDetailTest, RepeatsAreIgnoredAndAFlickerCancelsItself) {
  TimeDetail timer;
  timer.StartAt(1000);
  EXPECT_FALSE(timer.IsPaused());
  EXPECT_TRUE(world.Logged("[MLVerbose] There are no pause entries"));
  timer.PauseAt(2000);
  timer.PauseAt(3000);
  EXPECT_TRUE(timer.IsPaused());
  EXPECT_TRUE(world.Logged("[MLVerbose] last pause: 2000 | last active: 1000 | paused: True "));
  timer.ContinueAt(5000);
  timer.ContinueAt(6000);
  EXPECT_FALSE(timer.IsPaused());
  EXPECT_THAT(timer.ContinuedAt(), ElementsAre(5000));

  // This pause comes 99 ms after the continue at 5000, so the two cancel and the pause from 2000
  // goes on. The one at 7100 comes a full 100 ms after its continue, and both stamps stay.
  timer.PauseAt(5099);
  EXPECT_THAT(timer.PausedAt(), ElementsAre(2000));
  EXPECT_THAT(timer.ContinuedAt(), IsEmpty());

  timer.ContinueAt(7000);
  timer.PauseAt(7100);
  EXPECT_THAT(timer.PausedAt(), ElementsAre(2000, 7100));
  // The pause from 7100 was never ended, but a stopped timer does not count as paused.
  timer.StopAt(8000);
  EXPECT_FALSE(timer.IsPaused());
  EXPECT_TRUE(world.Logged("[MLVerbose] session is not running so it is not paused."));
}

TEST_F(TimeDetailTest, StampsOnlyChangesOfConnectivity) {
  TimeDetail timer;
  timer.Start();
  // Start has already stamped 50,000 as online. The steps fall at 51,000 to 54,000, and those at
  // 51,000 and 53,000 repeat the state before them, so they leave no stamp.
  for (const bool online : {true, false, false, true}) {
    Time().Skip(1);
    ThisDevice().reachability = online ? Reachability::CarrierData : Reachability::NotReachable;
    timer.UpdateOnlineStatus();
  }
  EXPECT_THAT(ToJson(timer), testing::EndsWith(R"("_onlineAt":[50000,54000],"_offlineAt":[52000]})"));
}

TEST_F(TimeDetailTest, IsActiveInAWindowThatMeetsAnUnpausedStretch) {
  const struct {
    const char* name;
    Times times;
    bool active;
  } cases[] = {
      {"finished before", {1000, 9999}, false},
      {"started after", {15'001, 20'000}, false},
      {"same start", {10'000, 20'000}, false},
      {"around the start", {9000, 11'000}, true},
      {"inside", {11'000, 12'000}, true},
      {"paused throughout", {1000, 20'000, {9000}, {16'000}}, false},
      {"continued inside", {1000, 20'000, {9000}, {14'000}}, true},
      {"still running", {9000, -1}, true},
      {"never started", {}, false},
  };
  for (const auto& [name, times, active] : cases) {
    // The window begins at 10,000 and is 5000 long, so it ends at 15,000. A pause from 9000 to
    // 14,000 still leaves its last second active, while one until 16,000 covers it all.
    EXPECT_EQ(times.Detail().ActiveIn(10'000, 5000), active) << name;
  }
}

}  // namespace
}  // namespace kesto
