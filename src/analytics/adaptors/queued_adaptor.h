#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "analytics/adaptors/analytics_adaptor.h"

namespace kesto {

// An adaptor that keeps its service's events, in memory and without limit, until it has been activated.
template <class Event>
class QueuedAdaptor : public AnalyticsAdaptor {
 public:
  using EventArgs = Event;
  using AnalyticsAdaptor::AnalyticsAdaptor;

  void ClearQueue() final {
    const std::scoped_lock lock(_mutex);
    for (const Event& event : std::exchange(_queuedEvents, {})) Deliver(event);
  }

 protected:
  // From any thread. An impression that comes between Activate and ClearQueue waits behind the older events.
  void SendEvent(Event event) {
    const std::scoped_lock lock(_mutex);
    if (IsAdaptorReady() && _queuedEvents.empty()) {
      Deliver(event);
    } else {
      _queuedEvents.push_back(std::move(event));
    }
  }

  // Hands the event to the service.
  virtual void Deliver(const Event& event) = 0;

 private:
  // Held while delivering, so that nothing overtakes the queue. A listener of the service may track again.
  std::recursive_mutex _mutex;
  std::vector<Event> _queuedEvents;
};

}  // namespace kesto
