#pragma once

#include "core/modules/game_event_module.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// Sends one fixed game event, for a UI control to call.
class GameEventDispatcher : public Behaviour {
 public:
  GameEventType eventType = GameEventType::None;
  EventData eventData;

  void DispatchGameEvent();
};

}  // namespace kesto
