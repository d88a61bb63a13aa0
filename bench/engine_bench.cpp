#include <benchmark/benchmark.h>

#include "engine/animation/tween.h"
#include "engine/storage/preferences.h"
#include "support/world.h"

namespace kesto {
namespace {

// Ten keys change in each frame; the frame's hand-over to the writer is part of the cost.
void PreferenceWrite(benchmark::State& state) {
  const test::World world;
  std::vector<std::string> keys;
  for (int i = 0; i < 10; ++i) keys.push_back(fmt::format("UnlockCar{}", i));
  int writes = 0;
  for (auto _ : state) {
    Prefs().SetInt(keys[writes % keys.size()], writes);
    if (++writes % keys.size() == 0) Prefs().EndFrame();
  }
}
BENCHMARK(PreferenceWrite)->Unit(benchmark::kMicrosecond);

// What a pause or a quit costs the main thread, which waits for the commit of the frame's writes: two short
// keys, and with them a long record of the given length.
void PauseAfterAFrameOfWrites(benchmark::State& state) {
  const test::World world;
  const std::string history(state.range(), 'h');
  int round = 0;
  for (auto _ : state) {
    Prefs().SetInt("CoinCount", ++round);
    Prefs().SetInt("Level", round);
    if (!history.empty()) Prefs().SetString("history", history + std::to_string(round));
    Prefs().Flush();
  }
}
BENCHMARK(PauseAfterAFrameOfWrites)->Arg(0)->Arg(200'000)->Unit(benchmark::kMillisecond);

// A list of many rows, such as a debug page of every remote key, as its scene ends.
void DestroyAParentOfManyChildren(benchmark::State& state) {
  test::World world;
  for (auto _ : state) {
    state.PauseTiming();
    SceneObject& list = Scene().Create("List");
    for (int64_t row = 0; row < state.range(); ++row) Scene().Create("Row").SetParent(&list, false);
    state.ResumeTiming();
    list.DestroyNow();
  }
}
BENCHMARK(DestroyAParentOfManyChildren)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void FrameOf1000IdleBehavioursAnd100Tweens(benchmark::State& state) {
  test::World world;
  for (int i = 0; i < 1000; ++i) {
    SceneObject& object = Scene().Create("Idle");
    object.Add<Behaviour>();
    if (i < 100) TweenMove(object, {1, 2, 3}, 1).PingPong();
  }
  for (auto _ : state) world.Step();
}
BENCHMARK(FrameOf1000IdleBehavioursAnd100Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesto
