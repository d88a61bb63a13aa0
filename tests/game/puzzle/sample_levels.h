#pragma once

#include "support/puzzle_world.h"

namespace kesto::test {

// One deck; Pink arrives first and belongs in front.
inline tow::LevelData FlatTruck() {
  return ParseLevel(R"({"lower": ["Bridge", "Fixed", "Fixed"], "lowerTargets": ["", "Cyan", "Pink"],
                        "bag": ["Pink", "Cyan"]})");
}

// A ramp in the first column and an elevator in the last; more cars to come than a test will use.
inline tow::LevelData RampAndElevator() {
  return ParseLevel(R"({"upper": ["None", "Ramp", "Fixed", "None"], "upperTargets": ["", "Pink", "Pink", ""],
                        "lower": ["Bridge", "Fixed", "Fixed", "Elevator"],
                        "lowerTargets": ["", "Cyan", "Cyan", "Green"],
                        "bag": ["Green", "Cyan", "Pink", "Cyan", "Pink"]})");
}

}  // namespace kesto::test
