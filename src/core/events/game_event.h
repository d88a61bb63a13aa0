#pragma once

#include <string_view>

#include "core/modules/game_event_module.h"

namespace kesto {

// The listeners of one type of event.
class GameEvent {
 public:
  GameEvent& operator+(const OnGameEventSent& listener) {
    _gameEventListeners.Add(listener);
    return *this;
  }
  GameEvent& operator-(const OnGameEventSent& listener) {
    _gameEventListeners.Remove(listener);
    return *this;
  }
  void Dispatch(const EventData& eventData) const { _gameEventListeners.Raise(eventData); }

 private:
  ListenerList<const EventData&> _gameEventListeners;
};

// Empty where the event's array is too short.
inline std::string_view TextAt(const EventData& data, size_t index) {
  return index < data.size() ? data[index] : std::string_view();
}

}  // namespace kesto
