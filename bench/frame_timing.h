#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "support/world.h"

namespace kesto {

// Each iteration calls `change`, then runs and draws a frame. Reports the median and the 99th percentile.
inline void TimeFrames(benchmark::State& state, test::World& world, const std::function<void()>& change) {
  Screen().Draw();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    change();
    world.Step();
    Screen().Draw();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

}  // namespace kesto
