/*
 * Passes the game's notifications to the system service and mirrors them in a list that outlives
 * the run as a JSON file. Initialize registers the channels, takes the first as the one to post
 * on, and reconciles the stored list with what the system still holds. From then on the list is
 * written at each pause and at quitting, so flags set on an entry after scheduling are saved as
 * well.
 */
#include "services/notifications/notification_manager.h"

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "engine/storage/json_file.h"

namespace kesto {
namespace {

std::filesystem::path PendingFile() { return App().DataDir() / "pending_notifications.json"; }

}  // namespace

void PendingNotification::Describe(Fields& fields) {
  fields("notification", notification);
  fields("reschedule", reschedule);
}

void NotificationManager::Initialize(const std::vector<NotificationChannel>& channels) {
  if (Initialized()) return;
  for (const NotificationChannel& channel : channels) {
    Service<INotificationService>().RegisterChannel(channel);
  }
  // An empty channel list throws here. The channel must be set before the restore, which may
  // schedule on it.
  _channel = channels.at(0).id;
  RestorePending();
  // After the pause handlers, which is where notifications are scheduled and flagged.
  App().Pausing.Add(this, &NotificationManager::StorePending);
  App().Quitting.Add(this, &NotificationManager::StorePending);
}

PendingNotification* NotificationManager::ScheduleNotification(GameNotification& notification) {
  if (!notification.deliveryTime) return nullptr;
  SystemNotification entry{.channel = _channel.value(),
                           .title = notification.title,
                           .text = notification.body,
                           .fireTime = *notification.deliveryTime};
  notification.id = entry.id = Service<INotificationService>().Schedule(entry);
  // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
  // stay valid; a vector's would not.
  return &_pending.emplace_back(PendingNotification{entry});
}

void NotificationManager::CancelAllNotifications() {
  Service<INotificationService>().CancelAllScheduled();
  _pending.clear();
}

void NotificationManager::DismissAllNotifications() { Service<INotificationService>().DismissAllDisplayed(); }

void NotificationManager::RestorePending() {
  auto& service = Service<INotificationService>();
  for (PendingNotification& pending : LoadJsonFile<std::vector<PendingNotification>>(PendingFile())) {
    SystemNotification& notification = pending.notification;
    if (!service.IsScheduled(notification.id)) {
      // An entry the system no longer has is dropped unless it is flagged and still ahead of the
      // clock; a fire time equal to now is already too late.
      if (!pending.reschedule || notification.fireTime <= Time().UnixMs()) continue;
      notification.channel = *_channel;
      notification.id = service.Schedule(notification);
    }
    _pending.push_back(pending);
  }
  StorePending();
}

void NotificationManager::StorePending() const {
  const std::string text = ToJson(std::vector(_pending.begin(), _pending.end()));
  // A missing file counts as an empty list, so a game without notifications writes none.
  if (ReadFile(PendingFile()).value_or("[]") != text) {
    Guarded([&] { WriteFileAtomically(PendingFile(), text); });
  }
}

}  // namespace kesto
