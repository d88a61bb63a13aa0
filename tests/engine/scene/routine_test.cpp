/*
 * Starts coroutines on a behaviour, moves a test world on by frames or seconds, and checks how
 * often they resume and what ends them. Count and Repeat loop without end, so their progress is
 * read from counters outside the coroutine, and stopping them is up to the test, the owner or the
 * action they run.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

Routine Count(int* count, Wait wait) {
  for (;;) {
    co_await wait;
    ++*count;
  }
}

Routine Repeat(std::function<void()> action) {
  for (;;) {
    co_await NextFrame();
    action();
  }
}

class Routines : public testing::Test {
 protected:
  test::World world;
  Behaviour& owner = Scene().Create("owner").Add<Behaviour>();
};

TEST_F(Routines, ALoopKeepsItsRateAtAnyFrameRate) {
  // At 7 frames a second one frame lasts about 0.143 s and spans seven waits of 0.02 s, so a loop
  // has to resume several times within a frame to reach 10 / 0.02 = 500. Time left over from a
  // wait must carry into the next.
  for (const int frameRate : {30, 60, 7}) {
    Time().virtualFrameRate = frameRate;
    int fiftieths = 0, twentieths = 0;
    owner.StartRoutine(Count(&fiftieths, Seconds(0.02f)));
    owner.StartRoutine(Count(&twentieths, Seconds(0.05f)));
    world.Run(10);
    owner.StopAllRoutines();
    EXPECT_EQ(fiftieths, 500) << frameRate;
    EXPECT_EQ(twentieths, 200) << frameRate;
  }
}

TEST_F(Routines, OnlyGameTimeObeysTheTimeScale) {
  int scaled = 0, real = 0, frames = 0, frameEnds = 0;
  owner.StartRoutine(Count(&scaled, Seconds(0.1)));
  owner.StartRoutine(Count(&real, RealSeconds(0.5)));
  // A wait of zero seconds still resumes once a frame while game time stands still, hence 30 and
  // not 0.
  owner.StartRoutine(Count(&frames, Seconds(0)));
  owner.StartRoutine(Count(&frameEnds, EndOfFrame()));
  Time().timeScale = 0;
  world.Run(1);
  EXPECT_EQ(std::tuple(scaled, real, frames, frameEnds), std::tuple(0, 2, 30, 30));
}

Routine FailWhen(const bool* ready) {
  co_await Until([&] { return *ready; });
  throw std::runtime_error("inner failure");
}

Routine Outer(const bool* ready, int* reached) {
  *reached = 1;
  co_await FailWhen(ready);
  *reached = 2;
}

TEST_F(Routines, AnAwaitedRoutineWaitsAndPassesItsFailureUp) {
  bool ready = false;
  int reached = 0;
  test::AllowErrors("inner failure");
  const RoutineHandle handle = owner.StartRoutine(Outer(&ready, &reached));
  world.Step(3);
  EXPECT_TRUE(handle.IsRunning());
  ready = true;
  world.Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(reached, 1);
  // The exception leaves Outer at its co_await, so the second assignment is skipped, and it is
  // logged once rather than at both levels.
  EXPECT_EQ(world.LogCount("inner failure", LogType::Exception), 1);
}

TEST_F(Routines, MayEndThemselvesInEveryWay) {
  using Ending = std::function<void(Behaviour&, const RoutineHandle&)>;
  const Ending endings[] = {
      [](Behaviour&, const RoutineHandle& self) { self.Stop(); },
      [](Behaviour& host, const RoutineHandle&) { host.Object().SetActive(false); },
      [](Behaviour& host, const RoutineHandle&) { host.Object().Destroy(); },
      [](Behaviour& host, const RoutineHandle&) { host.Object().DestroyNow(); },
      [](Behaviour& host, const RoutineHandle&) { host.DestroyBehaviour(); },
  };
  for (const Ending& end : endings) {
    Behaviour& host = Scene().Create("host").Add<Behaviour>();
    const auto runs = std::make_shared<int>(0);
    RoutineHandle handle;
    // Repeat awaits a frame before its first action, so handle is assigned by the time the lambda
    // reads it. The lambda holds the second reference to runs; a count of 1 afterwards shows that
    // the coroutine's frame is gone. The increment after end() also needs that frame to outlive
    // the ending.
    handle = host.StartRoutine(Repeat([&, runs] {
      end(host, handle);
      ++*runs;
    }));
    world.Step(3);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(runs.use_count(), 1) << "the routine's variables were not released";
  }
}

TEST_F(Routines, DisablingStopsNothingAndADelayedCallEndsOnlyWithItsOwner) {
  int frames = 0, calls = 0;
  owner.StartRoutine(Count(&frames, NextFrame()));
  CallAfter(owner, 0.5, [&] { ++calls; });
  CallAfter(owner, 1.5, [&] { ++calls; });
  owner.SetEnabled(false);
  world.Step(2);
  owner.Object().SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(Count(&frames, NextFrame())).IsRunning());
  // About one second has passed by now: the call due at 0.5 s ran on an inactive object, while the
  // one due at 1.5 s is lost with its owner.
  world.Run(1);
  owner.Object().Destroy();
  world.Run(1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kesto
