#include <benchmark/benchmark.h>

#include "game/flow/scenes.h"
#include "support/game_world.h"

namespace kesto {
namespace {

// What a retry costs, drawing apart: the old scene torn down, and the panels, scenery and level built anew.
void StartAnAttempt(benchmark::State& state) {
  test::GameWorld world({.stored = {{"Level", state.range(0) - 1}}});
  for (auto _ : state) {
    Scene().Load(tow::kGameScene);
    world.AwaitNextAttempt();
  }
}
BENCHMARK(StartAnAttempt)->ArgName("level")->Arg(3)->Arg(30)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
