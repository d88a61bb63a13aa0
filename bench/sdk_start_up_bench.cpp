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

// A first start whose remote configuration serves that many keys beyond the declared ones: the cost should
// grow with the count, not with its square.
void FirstStartWithManyRemoteKeys(benchmark::State& state) {
  std::string served = "{";
  for (int64_t key = 0; key < state.range(0); ++key)
    served += fmt::format("{}\"key{}\":{}", key ? "," : "", key, key);
  for (auto _ : state) {
    test::SdkWorld world({.remoteValues = served + "}"});
    world.RunUntilPlayable();
  }
}
BENCHMARK(FirstStartWithManyRemoteKeys)
    ->ArgName("keys")
    ->Arg(0)
    ->Arg(25'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
