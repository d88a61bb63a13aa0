#pragma once

#include "engine/scene/routine.h"

namespace kesto {

// What a result screen does once it has paid: shows an interstitial if the rules allow one and, with `waits`,
// lasts until that has finished.
Routine ShowResultInterstitial(bool waits);

}  // namespace kesto
