/*
 * Keeps one object alive across scenes that schedules a reminder when the app is paused and
 * reports a return when it is resumed. The start of the SDK reads the remote values and, if they
 * allow it, initialises the manager; whether that happened then decides if pausing and resuming do
 * anything.
 */
#include "notifications/notification_controller.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/scene/scene_object.h"
#include "notifications/delivery_time.h"
#include "notifications/notification_data_dispatcher.h"

namespace kesto {
namespace {

constexpr int kContentCount = 4;

}  // namespace

bool NotificationController::NotificationDataExist() {
  return Service<INotificationService>().LastNotificationIntent().has_value();
}

void NotificationController::OnWake() {
  // A later instance destroys its object and returns before subscribing, so OnSdkStarted is
  // subscribed for the first one alone.
  if (_instance) {
    Object().Destroy();
    return;
  }
  _instance = this;
  Object().KeepAcrossScenes();
  Sdk().SubscribeToKestoSDKStartedEvent({this, &NotificationController::OnSdkStarted});
}

void NotificationController::OnSdkStarted() {
  // Has to come first: the flag tested next and the texts that ScheduleNotification indexes are
  // set here.
  ReadRemoteValues();
  if (!_notificationActive) {
    Log::Info("[Notification] Notification remote setting is NOT ACTIVE");
    return;
  }
  _notificationsManager.Initialize(
      {{"Notification_Android_Channel", "Kesto_Notifications", "Kesto_Notifications"}});
  Log::Info("[Notification] Notification manager initialized");
  // A resume before the SDK has started is ignored by OnAppPause, so the launch that a
  // notification caused is reported here.
  OnPlayerReturned();
  NotificationDataDispatcher::DispatchStatus();
}

void NotificationController::ReadRemoteValues() {
  IABTestingManager& remote = Sdk().ABTestingManager();
  _notificationDelay = remote.GetInt("retentionNotification_delay");
  _notificationActive = remote.GetBool("notificationActive");
  _localTimeNotificationActive = remote.GetBool("localTimeNotificationActive");
  _localNotificationTime = remote.GetString("localNotificationTime");
  _localNotificationToleranceTime = remote.GetString("localNotificationToleranceTime");
  // Appends the texts of retentionNotification1_content to retentionNotification4_content. A
  // second run would add to the list rather than replace it.
  for (int i = 1; i <= kContentCount; ++i) {
    _notificationContents.push_back(remote.GetString(fmt::format("retentionNotification{}_content", i)));
  }
}

void NotificationController::OnAppPause(bool paused) {
  // The manager is initialised only when the feature is on.
  if (!_notificationsManager.Initialized()) {
    Log::Info("[Notification] Notification manager is NOT initialized");
  } else if (paused) {
    ScheduleNotification();
  } else if (Sdk().Started()) {
    OnPlayerReturned();
  }
}

void NotificationController::OnPlayerReturned() {
  ClearNotificationIcons();
  NotificationDataDispatcher::DispatchOpened(Service<INotificationService>().LastNotificationIntent());
}

void NotificationController::ScheduleNotification() {
  // Clears what the previous departure scheduled, so reminders do not pile up.
  _notificationsManager.CancelAllNotifications();
  GameNotification notification = _notificationsManager.CreateNotification();
  notification.title = ThisDevice().productName + " Awaits You";
  notification.body = _notificationContents[Rng().Range(0, kContentCount)];
  notification.deliveryTime = DeliveryTime();
  if (notification.deliveryTime) Log::Info("[Notification] New Notification Object Created");

  // Without a time the manager holds it back, and the report says so with an empty id and time.
  if (PendingNotification* pending = _notificationsManager.ScheduleNotification(notification)) {
    pending->reschedule = true;
  }
  NotificationDataDispatcher::DispatchScheduled(notification, _localTimeNotificationActive);
  Log::Info("[Notification] New Notification Scheduled");
}

std::optional<int64_t> NotificationController::DeliveryTime() const {
  // A fixed delay needs no parsing and gives a time in any case; the local time gives none when a
  // remote text is unreadable.
  if (!_localTimeNotificationActive) return DeliveryAfterHours(Time().UnixMs(), _notificationDelay);
  return DeliveryByLocalTime(Time().UnixMs(), _localNotificationTime, _localNotificationToleranceTime);
}

}  // namespace kesto
