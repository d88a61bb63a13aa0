/*
 * Passes the component's own type and texts to the event manager.
 */
#include "core/events/game_event_dispatcher.h"

#include "core/host/sdk.h"

namespace kesto {

void GameEventDispatcher::DispatchGameEvent() {
  Sdk().GameEventManager().DispatchGameEvent(eventType, eventData);
}

}  // namespace kesto
