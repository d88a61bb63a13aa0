#include <benchmark/benchmark.h>

#include "support/sdk_world.h"

namespace kesto {
namespace {

// From opening the data folder until a start scene may load the game. The time is the work done;
// "game_seconds" is the wait at 30 frames a second, with the stand-ins' delays.
void ReturningPlayerUntilPlayable(benchmark::State& state) {
  test::SdkWorld world;
  world.RunUntilStarted();
  world.Setup().offline = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    world.Quit();
    state.ResumeTiming();
    world.Restart();
    world.RunUntilPlayable();
  }
  state.counters["game_seconds"] = Time().Real();
}
BENCHMARK(ReturningPlayerUntilPlayable)
    ->ArgName("offline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
