#pragma once

#include "core/modules/ui_module.h"
#include "engine/base/listener_list.h"

namespace kesto {

// The listeners of one type of UI event, in the order they joined; one that joined twice hears it twice.
class UIEvent {
 public:
  void AddListener(const OnEventSent& listener) { _listeners.Add(listener); }
  // The entry that joined last, of those equal to it; nothing when there is none.
  void RemoveListener(const OnEventSent& listener) { _listeners.Remove(listener); }
  UIEvent& operator+(const OnEventSent& listener) {
    AddListener(listener);
    return *this;
  }
  UIEvent& operator-(const OnEventSent& listener) {
    RemoveListener(listener);
    return *this;
  }
  // Hands every listener the same array.
  void Dispatch(const EventData& eventData) const { _listeners.Raise(eventData); }

 private:
  ListenerList<const EventData&> _listeners;
};

}  // namespace kesto
