#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/notifications/notification_manager.h"

namespace kesto {

// Schedules one notification that invites the player back, each time they leave the game. Remote
// configuration, read once when the SDK has started, turns it on and says when and with which texts.
class NotificationController : public Behaviour {
 public:
  // The manager is on the same object.
  explicit NotificationController(NotificationManager& manager) : _notificationsManager(manager) {}

  // Whether a notification opened the application.
  static bool NotificationDataExist();
  void ClearNotificationIcons() { _notificationsManager.DismissAllNotifications(); }

 private:
  void OnWake() override;
  void OnAppPause(bool paused) override;
  void OnSdkStarted();
  void ReadRemoteValues();
  void OnPlayerReturned();
  void ScheduleNotification();
  std::optional<int64_t> DeliveryTime() const;

  static inline Ref<NotificationController> _instance;

  NotificationManager& _notificationsManager;
  std::vector<std::string> _notificationContents;
  bool _notificationActive = false, _localTimeNotificationActive = false;
  int _notificationDelay = 0;  // Hours.
  std::string _localNotificationTime, _localNotificationToleranceTime;
};

}  // namespace kesto
