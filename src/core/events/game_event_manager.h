/*
 * Routes each game event to the listeners of its type, with one GameEvent per type in an array
 * indexed by the enum's value. Subscribing, unsubscribing and dispatching share one lookup, and
 * initialising only sets up the integration events.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/events/game_event.h"
#include "core/events/integration_events.h"
#include "core/installers/settings_installer.h"
#include "core/modules/game_event_module.h"

namespace kesto {

class GameEventSettings : public IGameEventSettings {};

// The bus works from the start, and keeps what subscribed before Initialize.
class GameEventManager : public Module<IGameEventManager, GameEventSettings> {
 public:
  void SubscribeGameEvent(GameEventType eventType, const OnGameEventSent& callback) override {
    Event(eventType) + callback;
  }
  void UnsubscribeGameEvent(GameEventType eventType, const OnGameEventSent& callback) override {
    Event(eventType) - callback;
  }
  void DispatchGameEvent(GameEventType eventType, const EventData& eventData) override {
    Event(eventType).Dispatch(eventData);
  }
  kesto::IntegrationEvents& IntegrationEvents() override { return _integrationEvents; }

 private:
  void OnInitialize() override {
    _integrationEvents.Init();
    Complete();
  }
  // The lookup is checked: a type outside the array throws std::out_of_range.
  GameEvent& Event(GameEventType type) { return _events.at(static_cast<size_t>(type)); }

  // Sized by OnATTBypassed, so a type numbered after it has no slot until this bound moves.
  std::array<GameEvent, static_cast<size_t>(GameEventType::OnATTBypassed) + 1> _events;
  kesto::IntegrationEvents _integrationEvents;
};

using GameEventSettingsInstaller = SettingsInstaller<GameEventSettings, GameEventManager>;

}  // namespace kesto
