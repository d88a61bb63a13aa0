#pragma once

#include "services/backend/morvo_fwd.h"

namespace kesto {

// The player models that the backend stand-in hands out. The numbers are plausible, not fitted to players.
MLConfig SampleModelConfig();

}  // namespace kesto
