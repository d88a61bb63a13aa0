#pragma once

namespace kesto {

struct NotificationInitializer {
  static constexpr const char* kTemplate = "Notification/KestoNotification";

  // Creates the retention notifications' object from its template.
  static void Init();
};

// Empty: all that can be tuned about the notifications is remote configuration.
struct KestoNotificationSettings {};

}  // namespace kesto
