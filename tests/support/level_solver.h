// Solves levels on a model in which cars stand exactly in slots and every move ends before the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level/level_data.h"

namespace kesto::test {

// A car sent to a slot, or with neither a press of the rotate button.
struct Move {
  std::string car, slot;

  bool IsTurn() const { return car.empty(); }
  bool operator==(const Move&) const = default;
};
using Solution = std::vector<Move>;

struct SolverRules {
  // When off, each car is sent once, as it arrives; turning is still free.
  bool moveParkedCars = true;
};

// One of the shortest ways to win when the cars arrive in the order of the bag, or none.
std::optional<Solution> Solve(const tow::LevelData& level, SolverRules rules = {});

// The level once for each order in which it can deal its cars.
std::vector<tow::LevelData> Deals(const tow::LevelData& level);

// The script steps that play the moves by taps, each after a `wait-still`.
std::string ScriptOf(const Solution& moves);

}  // namespace kesto::test
