/*
 * Stores a new state before raising the change, so listeners that ask GetCurrentState already see
 * it.
 */
#include "core/states/game_state_manager.h"

#include "engine/base/log.h"

namespace kesto {

void GameStateManager::SetCurrentState(GameState state) {
  Log::Warning("STATE CHANGED TO: {}", EnumName(state));
  _state = state;
  _stateChanged.Raise(state);
}

}  // namespace kesto
