#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "debugpanel/pages/row_feed.h"
#include "engine/render/display.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

void WriteLogLine(size_t number) {
  Log::Info("[TRACK] Message {}, which is long enough to wrap onto a second line of the log page", number);
}

// Whole frames, drawing included, of the full log page over the running game. The argument is the number of
// messages that arrive in each frame, and so push the oldest rows out.
void DrawFullLogPage(benchmark::State& state) {
  test::PanelWorld world({.compose = ComposeTowPuzzle});
  size_t written = 0;
  while (written < kMaxRows) WriteLogLine(++written);
  world.Open("Log");
  Screen().Draw();

  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < state.range(); ++i) WriteLogLine(++written);
    world.Step();
    Screen().Draw();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(DrawFullLogPage)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
}  // namespace kesto::debugpanel
