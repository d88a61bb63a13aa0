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
