/*
 * Times a frame of the last campaign level with its truck nearly full, and the search that solves
 * this level. Both load the level before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/assets.h"
#include "support/puzzle_world.h"

namespace kesto {
namespace {

tow::LevelData LargestLevel() { return LoadAsset<tow::LevelData>(tow::CampaignLevels().back()); }

// Seven cars on the truck and the eighth waiting; nothing is drawn.
void FrameOfAFullTruck(benchmark::State& state) {
  const tow::LevelData level = LargestLevel();
  test::PuzzleWorld world(level);
  test::Solution moves = test::Solve(level).value();
  // One move short of the solution, the level is not won and the timed frames stay in play.
  moves.pop_back();
  world.Make(moves);
  for (auto _ : state) world.Step();
}
BENCHMARK(FrameOfAFullTruck)->Unit(benchmark::kMillisecond);

void SolvingTheLargestLevel(benchmark::State& state) {
  const tow::LevelData level = LargestLevel();
  for (auto _ : state) benchmark::DoNotOptimize(test::Solve(level));
}
BENCHMARK(SolvingTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
