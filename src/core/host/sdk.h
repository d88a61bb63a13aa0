#pragma once

#include "core/host/kesto_game_manager.h"

namespace kesto {

// The run's SDK host. Throws when none has woken. Include the header of each module you go on to call.
inline KestoGameManager& Sdk() { return *KestoGameManager::Instance; }

}  // namespace kesto
