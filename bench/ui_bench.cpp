/*
 * Times two sides of the UI: drawing a dialog that does not change, and moving a long list with a
 * hit test after each step. Both build their widgets and do a first pass before the loop, which
 * keeps one-off work out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "engine/ui/builders.h"
#include "engine/ui/hit_test.h"
#include "support/world.h"

namespace kesto::ui {
namespace {

void DrawDialog(benchmark::State& state) {
  test::World world;
  auto& dialog = AddDialog(CreateCanvas("Screen"), "Paused");
  AddLabel(dialog, "Take your time. The truck will wait for you, and so will the cars.");
  AddSwitch(dialog, "Sound", true);
  AddButton(dialog, "Continue", kGreen, "play");
  world.Run(1);
  Screen().Draw();
  for (auto _ : state) Screen().Draw();
}
BENCHMARK(DrawDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The work of a frame, drawing apart, while a list of that many rows scrolls.
void LayOutScrollingList(benchmark::State& state) {
  test::World world;
  ScrollView& list = AddScrollView(CreateCanvas("Screen"));
  for (int i = 0; i < state.range(); ++i) AddLabel(list.Content(), fmt::format("Row {}\nof the list", i));
  HitTest({0, 0});
  int offset = 0;
  for (auto _ : state) {
    // Moves 40 a frame and wraps before 10,000, so the offset goes 40, 80 and so on to 9,960, then
    // 0, repeating every 250 frames.
    list.SetOffset(offset = (offset + 40) % 10'000);
    world.Step();
    benchmark::DoNotOptimize(HitTest({0, 0}));
  }
}
BENCHMARK(LayOutScrollingList)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kesto::ui
