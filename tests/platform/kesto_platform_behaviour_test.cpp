#include "platform/kesto_platform_behaviour.h"

#include "support/platform_world.h"

namespace kesto {
namespace {

class MainThreadQueue : public testing::Test {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { ran += mark; };
  }

  test::World world;
  KestoPlatformBehaviour& queue = Scene().Create("Queue").Add<KestoPlatformBehaviour>();
  std::string ran;
};

TEST_F(MainThreadQueue, RunsEntriesInOrderAndNeverInTheFrameThatQueuedThem) {
  queue.AddMainThreadCallback(nullptr);
  queue.AddMainThreadCallback(Note('d'), 0.09f);
  queue.AddMainThreadCallback([&] {
    ran += 'a';
    queue.AddMainThreadCallback(Note('c'));
  });
  queue.AddMainThreadCallback(Note('b'));

  for (const char* expected : {"", "ab", "abc", "abcd", "abcd"}) {
    world.Step();
    EXPECT_EQ(ran, expected);
  }
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

TEST_F(MainThreadQueue, OnlyScaledDelaysStandStillWithTheGame) {
  Time().timeScale = 0;
  queue.AddMainThreadCallback(Note('s'), 1, true);
  queue.AddMainThreadCallback(Note('u'), 1, false);
  world.Run(3);
  EXPECT_EQ(ran, "u");
  Time().timeScale = 2;
  world.Run(0.6);
  EXPECT_EQ(ran, "us");
}

TEST_F(MainThreadQueue, AThrowingEntryIsLoggedAndRunsAgainUntilItCompletes) {
  queue.AddMainThreadCallback([&] {
    ran += 't';
    if (ran.size() < 4) throw std::runtime_error("not yet");
  });
  queue.AddMainThreadCallback(Note('b'));
  world.Step(10);
  EXPECT_EQ(ran, "tbtt");
  EXPECT_EQ(world.LogCount("[KESTO-PLATFORM] Error: not yet, Stack Trace:", LogType::Log), 2);
}

TEST_F(MainThreadQueue, LosesNothingThatOtherThreadsAdd) {
  int onMainThread = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int n = 0; n < 500; ++n) queue.AddMainThreadCallback([&] { onMainThread += IsMainThread(); });
    });
  }
  EXPECT_TRUE(world.RunUntil([&] { return onMainThread == 2000; }));
}

TEST_F(MainThreadQueue, DoAfterCallsBackOnceWhenTheConditionHolds) {
  bool ready = false;
  queue.DoAfter([&] { return ready; }, Note('x'));
  world.Step(3);
  EXPECT_EQ(ran, "");
  ready = true;
  world.Step(3);
  EXPECT_EQ(ran, "x");
}

TEST(PlatformBehaviour, ReportsEachChangeOfPauseOnceAndPausesAheadOfAQuit) {
  for (const bool quitWhilePaused : {false, true}) {
    std::string heard;
    test::World world;
    auto& behaviour = Scene().Create("Queue").Add<KestoPlatformBehaviour>();
    behaviour.PauseStatusChanged.Add([&](bool paused) { heard += paused ? "pause " : "resume "; });
    behaviour.ApplicationQuitting.Add([&] { heard += "quit"; });
    world.Step();
    App().SetPaused(true);
    App().SetPaused(false);
    App().SetPaused(quitWhilePaused);
    world.Quit();
    EXPECT_EQ(heard, "pause resume pause quit");
  }
}

TEST(RunFromMainThread, KeepsAnActionUntilTheBridgeHasItsQueue) {
  test::PlatformWorld world;
  int runs = 0;
  KestoPlatform::RunFromMainThread([&] { ++runs; });
  world.Step(3);
  world.Initialize();
  EXPECT_EQ(runs, 0);
  world.Step(3);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kesto
