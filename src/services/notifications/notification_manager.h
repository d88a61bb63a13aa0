#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/notifications/notification_service.h"

namespace kesto {

struct GameNotification {
  std::string title, body;
  std::optional<int64_t> deliveryTime;  // By the device's clock.
  std::optional<int> id;                // Given when it is scheduled.
};

struct PendingNotification {
  SystemNotification notification;
  // Hands it to the system again at a later start, if the system has lost it before its time.
  bool reschedule = false;

  void Describe(Fields& fields);
};

// The layer over the system's notifications. It keeps the pending ones in a file between runs.
// Everything but Initialize and Initialized needs Initialize first.
class NotificationManager : public Behaviour {
 public:
  // Notifications go to the first channel.
  void Initialize(const std::vector<NotificationChannel>& channels);
  bool Initialized() const { return _channel.has_value(); }

  GameNotification CreateNotification() const { return {}; }
  // The entry lives until the next cancellation. A notification without a delivery time is held back and
  // gets no id: it would be due at once, calling back a player who is just leaving.
  PendingNotification* ScheduleNotification(GameNotification& notification);
  void CancelAllNotifications();
  void DismissAllNotifications();

 private:
  void RestorePending();
  void StorePending() const;

  std::optional<std::string> _channel;
  std::deque<PendingNotification> _pending;
};

}  // namespace kesto
