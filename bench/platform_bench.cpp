#include <benchmark/benchmark.h>

#include "support/platform_world.h"

namespace kesto {
namespace {

void TrackLevelEvent() {
  KestoPlatform::TrackAnalyticsEvent("Level_Completed", {{"level", "12"},
                                                         {"duration", "31.25"},
                                                         {"coins", "40"},
                                                         {"attempt", "2"},
                                                         {"progress", "1"},
                                                         {"session_id", "7"}});
}

// With no login nothing is sent, so the events pile up as they do offline.
void PileUp(test::PlatformWorld& world, int64_t count) {
  world.Initialize({});
  for (int64_t i = 0; i < count; ++i) TrackLevelEvent();
  world.Step(2);
}

// The argument is the number of events already pending.
void TrackAnalyticsEvent(benchmark::State& state) {
  test::PlatformWorld world;
  PileUp(world, state.range(0));
  for (auto _ : state) TrackLevelEvent();
}
// The count is fixed because each iteration adds an event to the backlog: it ends at 2,000 or
// 12,000.
BENCHMARK(TrackAnalyticsEvent)->Arg(0)->Arg(10'000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void FrameThatTracksTenEvents(benchmark::State& state) {
  test::PlatformWorld world;
  PileUp(world, state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) TrackLevelEvent();
    world.Step();
  }
}
BENCHMARK(FrameThatTracksTenEvents)->Arg(0)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMillisecond);

void StartLogInAndQuit(benchmark::State& state) {
  // The temporary world dies at the end of the statement, so its teardown is timed too.
  for (auto _ : state) test::PlatformWorld().LogIn();
}
BENCHMARK(StartLogInAndQuit)->Iterations(20)->Unit(benchmark::kMillisecond);

void QuitWhileACallHangs(benchmark::State& state) {
  test::PlatformWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.Restart();
    // Set before initialization, so that the calls it leads to already meet the fault.
    world.Backend().SetFault(BackendStandIn::Fault::Hang);
    world.Initialize({});
    KestoPlatform::UpdateUserConsent(true, true);
    world.Await([&] { return world.Backend().CallCount() > 0; });
    state.ResumeTiming();
    world.Quit();
  }
}
BENCHMARK(QuitWhileACallHangs)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
