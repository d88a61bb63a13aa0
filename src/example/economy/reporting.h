// How the add-on talks to the SDK's game-event bus and game state.
#pragma once

#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "core/modules/game_state_module.h"

namespace kesto::example {

inline void Dispatch(GameEventType type, const EventData& data = {}) {
  Sdk().GameEventManager().DispatchGameEvent(type, data);
}

// The event's name, then keys and values in turn.
inline void SendAnalyticsEvent(const EventData& nameAndPairs) {
  Dispatch(GameEventType::OnExternalEventCallback, nameAndPairs);
}

inline void ReportLevelEnd(bool success, int level, int coins) {
  Sdk().GameEventManager().IntegrationEvents().FinishLevel(success, level, coins, 1);
}

inline void SetGameState(GameState state) { Sdk().GameStateManager().SetCurrentState(state); }

}  // namespace kesto::example
