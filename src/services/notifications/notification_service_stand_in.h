#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "engine/base/ref.h"
#include "services/journal.h"
#include "services/notifications/notification_service.h"

namespace kesto {

// The phone's notification tray. A notification is scheduled until its time and displayed from then on,
// whether or not the application runs. Journalled as "notifications".
class NotificationServiceStandIn final : public INotificationService, public Referable {
 public:
  NotificationServiceStandIn();

  // Scheduling throws.
  bool failing = false;

  std::vector<SystemNotification> Scheduled() const;
  std::vector<SystemNotification> Displayed() const;
  // The player taps a displayed notification, ahead of a start or a resume. False when there is none such.
  bool Open(int id);
  // As on a phone, the system forgets all that it was to show.
  void Reboot();

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(SystemNotification notification) override;
  bool IsScheduled(int id) const override;
  void CancelAllScheduled() override;
  void DismissAllDisplayed() override;
  std::optional<SystemNotification> LastNotificationIntent() const override { return _intent; }

 private:
  struct Tray {
    int lastId = 0;
    std::vector<SystemNotification> notifications;

    void Describe(Fields& fields);
  };

  void Remove(const std::function<bool(const SystemNotification&)>& matches);

  std::filesystem::path _file;
  Tray _tray;
  std::set<std::string> _channels;
  std::optional<SystemNotification> _intent;
  Journal _journal{"notifications"};
};

}  // namespace kesto
