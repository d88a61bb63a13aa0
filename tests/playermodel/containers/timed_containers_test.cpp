/*
 * Plays sessions and level attempts through the game events, the pausing of the app and direct
 * calls, and checks the times and states that the two containers store. Session and level entries
 * share the same clock and the same breaks, so one absence can show in both. The world starts a
 * session of its own, which is the first entry in these tests. Times are in milliseconds from
 * start, while the clock is moved in seconds.
 */
#include <gmock/gmock.h>

#include "core/events/integration_events.h"
#include "engine/runtime/device.h"
#include "playermodel/player_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;

class TimedContainers : public testing::Test {
 protected:
  TimedContainers() {
    world.RunUntilStarted();
    // Puts a second between the start of the session and the time that the tests count from.
    Time().Skip(1);
    start = Time().UnixMs();
  }

  void StayAway(double seconds) {
    App().SetPaused(true);
    Time().Skip(seconds);
    App().SetPaused(false);
  }

  static IntegrationEvents& Game() { return Sdk().GameEventManager().IntegrationEvents(); }
  static LevelState StateOf(size_t attempt) { return Stored<LevelDetail>(Levels(), attempt).LevelState; }

  SdkWorld world{WithNoAdTraffic()};
  int64_t start = 0;
};

// The player leaves at 10 s, is back at 70 s, leaves again at 75 s and returns at 3675 s. The
// second absence ends the session at the moment of leaving, not at the return.
TEST_F(TimedContainers, AShortBreakPausesTheSessionAndALongOneEndsIt) {
  ASSERT_EQ(EntryCount(Sessions()), 1u);
  Game().StartLevel(1, 0);
  Time().Skip(10);
  StayAway(60);
  Time().Skip(5);
  StayAway(3600);
  Time().Skip(2);
  Game().FinishLevel(true, 1, 0, 1);

  ASSERT_EQ(EntryCount(Sessions()), 2u);
  const auto first = Stored<TimeDetail>(Sessions(), 0);
  EXPECT_THAT(first.PausedAt(), ElementsAre(start + 10'000, start + 75'000));
  EXPECT_THAT(first.ContinuedAt(), ElementsAre(start + 70'000));
  EXPECT_EQ(first.FinishedAt(), start + 75'000);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 1).StartedAt(), start + 3'675'000);
  // The ID of a session is its start time with four more digits behind it, which the division
  // takes off.
  EXPECT_EQ(Stored<IdentifierDetail>(Sessions(), 1).EntryID / 10'000, start + 3'675'000);

  // Neither break counts for the level, although the second one ended the session: 10 + 5 + 2
  // seconds.
  EXPECT_EQ(Stored<TimeDetail>(Levels(), 0).GetActiveDuration(), 17'000);
  EXPECT_EQ(StateOf(0), LevelState::Success);
  EXPECT_EQ(StateOf(1), LevelState::NotStarted);
}

TEST_F(TimedContainers, SessionEventsOutOfOrderAreAbsorbed) {
  Sessions().StartSession(7, 0);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 0).FinishedAt(), start) << "the one that never ended";

  // Session 7 is running and was not paused, so this must leave no trace.
  Sessions().ContinueSession(7, start + 500);
  Sessions().EndSession(7, start + 1000);
  EXPECT_TRUE(Stored<TimeDetail>(Sessions(), 1).ContinuedAt().empty());

  // No session is running any more, so the end is stored as a session without length. The
  // continuation below likewise opens an entry of its own.
  Sessions().EndSession(7, start + 2000);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 2).StartedAt(), start + 2000);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 2).FinishedAt(), start + 2000);

  Sessions().ContinueSession(7, start + 3000);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 3).StartedAt(), start + 3000);
  EXPECT_EQ(EntryCount(Sessions()), 4u);
}

TEST_F(TimedContainers, AnAbandonedAttemptEndsWhenThePlayerLeftDuringItOrElseAtTheNextStart) {
  Game().StartLevel(1, 0);  // Focus has never been lost.
  Time().Skip(4);
  Game().StartLevel(2, 0);
  Time().Skip(6);
  StayAway(30);
  Time().Skip(1);
  Game().StartLevel(3, 0);  // Focus was last lost before this attempt.
  Time().Skip(8);
  Game().StartLevel(4, 0);

  // Attempt 1 runs until the next start, 4 s later. Attempt 2 ends when the player left after 6 s,
  // without the 30 s away or the second after it. Attempt 3 runs until the next start, 8 s.
  const int64_t durations[] = {4000, 6000, 8000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(StateOf(i), LevelState::Churned) << i;
    EXPECT_EQ(Stored<IdentifierDetail>(Levels(), i).EntryID, i + 1);
    EXPECT_TRUE(Stored<TimeDetail>(Levels(), i).IsStopped()) << i;
    EXPECT_EQ(Stored<TimeDetail>(Levels(), i).GetTotalDuration(), durations[i]);
  }
  EXPECT_EQ(StateOf(3), LevelState::Running);
}

TEST_F(TimedContainers, LevelEventsOutOfOrderAreAbsorbed) {
  Game().FinishLevel(false, 1, 0, 0.5f);
  EXPECT_EQ(StateOf(0), LevelState::Failed);
  EXPECT_EQ(Stored<TimeDetail>(Levels(), 0).GetTotalDuration(), 0);

  // No attempt is running, so the break must not be noted in the waiting entry.
  StayAway(5);
  EXPECT_TRUE(Stored<TimeDetail>(Levels(), 1).PausedAt().empty());

  // Starts the time but leaves the state at NotStarted, a mix that the next start can only close
  // as Unknown.
  Levels().Collection().LastEntry()->GetDetail<TimeDetail>()->Start();
  Game().StartLevel(2, 0);
  EXPECT_EQ(StateOf(1), LevelState::Unknown);
  EXPECT_TRUE(Stored<TimeDetail>(Levels(), 1).IsStopped());
  EXPECT_EQ(StateOf(2), LevelState::Running);

  AllowErrors("OnLevelPassed is not recorded: cannot read the numbers in [two, 0]");
  AllowErrors("[ANALYTICS] Dropped OnLevelPassed");
  // "two" is not a number, so the event is dropped whole and the running attempt stays as it is.
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnLevelPassed, {"two", "0"});
  EXPECT_EQ(StateOf(2), LevelState::Running);
  EXPECT_TRUE(world.Logged("[ML] OnLevelPassed is not recorded", LogType::Error));
}

TEST_F(TimedContainers, ARewardedRetryAndASkipMarkTheLastEntryUntilTheNextStart) {
  // Continuing for coins is not a rewarded retry and sets no mark.
  Game().ResumeLevel(1, 0.5f, IntegrationEvents::ResumeLevelSource::GameCoin);
  EXPECT_FALSE(Stored<LevelDetail>(Levels(), 0).Retried);
  Game().ResumeLevel(1, 0.5f, IntegrationEvents::ResumeLevelSource::RewardedVideo);
  EXPECT_TRUE(Stored<LevelDetail>(Levels(), 0).Retried);
  Game().SkipLevelRewardApplied();
  EXPECT_TRUE(Stored<LevelDetail>(Levels(), 0).Skipped);

  // The start takes over the waiting entry that holds the marks, at index 0, and clears both.
  Game().StartLevel(1, 0);
  EXPECT_FALSE(Stored<LevelDetail>(Levels(), 0).Retried);
  EXPECT_FALSE(Stored<LevelDetail>(Levels(), 0).Skipped);
}

TEST_F(TimedContainers, ConnectivityIsSampledOnceMoreThanFiveSecondsHavePassed) {
  Game().StartLevel(1, 0);
  Sdk().MLManager().Update(6);
  ThisDevice().reachability = Reachability::NotReachable;
  // The update by 6 took a sample while online and set the count back to zero. The count now goes
  // 2, 4, 5, 6, and 5 is not more than five, so the device is found offline at 6 s. The last 3 s
  // are the offline time.
  for (const float seconds : {2.f, 2.f, 1.f, 1.f, 3.f}) {
    Time().Skip(seconds);
    Sdk().MLManager().Update(seconds);
  }
  EXPECT_EQ(Stored<TimeDetail>(Levels(), 0).GetOfflineDuration(), 3000);
  EXPECT_EQ(Stored<TimeDetail>(Sessions(), 0).GetOfflineDuration(), 3000);
}

}  // namespace
}  // namespace kesto::test
