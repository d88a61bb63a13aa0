#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kesto {

class Fields;

struct NotificationChannel {
  std::string id, name, description;
};

// A notification as the operating system has it.
struct SystemNotification {
  int id = 0;
  std::string channel, title, text;
  int64_t fireTime = 0;  // By the device's clock.

  void Describe(Fields& fields);
};

// The operating system's local notifications. Main thread only.
class INotificationService {
 public:
  virtual ~INotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the id that it gave the notification. Throws for a channel that is not registered.
  virtual int Schedule(SystemNotification notification) = 0;
  virtual bool IsScheduled(int id) const = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void DismissAllDisplayed() = 0;
  // The notification by which the player came to the application this time, if any.
  virtual std::optional<SystemNotification> LastNotificationIntent() const = 0;
};

}  // namespace kesto
