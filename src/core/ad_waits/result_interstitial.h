#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace kesto {

// What a result screen does once it has paid: shows an interstitial if the rules allow one and, with `waits`,
// lasts until that has finished; then leaves the screen.
Routine ShowResultInterstitial(bool waits, std::function<void()> leave);

}  // namespace kesto
