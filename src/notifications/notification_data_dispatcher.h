#pragma once

#include <optional>
#include <string>

#include "services/notifications/notification_manager.h"

namespace kesto {

// The three analytics events about notifications. Each goes out as the game event OnExternalEventCallback.
struct NotificationDataDispatcher {
  static const std::string NOTIFICATION_STATUS_CLASS;

  // Whether the player allows notifications.
  static void DispatchStatus();
  // That the player came by way of this notification. Without one, only a log line.
  static void DispatchOpened(const std::optional<SystemNotification>& intent);
  static void DispatchScheduled(const GameNotification& notification, bool byLocalTime);
};

}  // namespace kesto
