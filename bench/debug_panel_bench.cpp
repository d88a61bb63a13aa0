#include "app/program.h"
#include "debugpanel/pages/row_feed.h"
#include "frame_timing.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

void WriteLogLines(size_t count) {
  for (size_t i = 0; i < count; ++i)
    Log::Info("[TRACK] Message {}, which is long enough to wrap onto a second line of the log page", i);
}

// The full log page over the running game, with that many messages a frame pushing the oldest rows out.
void DrawFullLogPage(benchmark::State& state) {
  test::PanelWorld world({.compose = ComposeTowPuzzle});
  WriteLogLines(kMaxRows);
  world.Open("Log");
  TimeFrames(state, world, [&] { WriteLogLines(state.range()); });
}
BENCHMARK(DrawFullLogPage)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// The one frame in which a whole page of waiting messages get their rows.
void OpenFullLogPage(benchmark::State& state) {
  test::PanelWorld world({.compose = ComposeTowPuzzle});
  world.Open("Log");
  TimeFrames(state, world, [] { WriteLogLines(kMaxRows); });
}
BENCHMARK(OpenFullLogPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace kesto::debugpanel
