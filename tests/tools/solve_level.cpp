// solve-level levels/12 [levels/special/01 ...]
// Prints each level's shortest solution as script steps. Fails when a level is invalid or cannot be won.
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "engine/storage/assets.h"
#include "support/level_solver.h"

int main(int argc, char** argv) try {
  using namespace kesto;
  for (const char* asset : std::span(argv + 1, argc - 1)) {
    const auto level = LoadAsset<tow::LevelData>(asset);
    for (const tow::LevelData& deal : test::Deals(level)) {
      if (!test::Solve(deal))
        throw std::runtime_error(fmt::format("{} cannot be won with {}", asset, ToJson(deal.bag)));
    }
    const test::Solution moves = *test::Solve(level);
    fmt::print("# {}: {} moves\n{}", asset, moves.size(), test::ScriptOf(moves));
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
