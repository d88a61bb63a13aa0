/*
 * Imitates a phone's notification tray with one list in a JSON file. Nothing ever moves a
 * notification from scheduled to displayed: both are views of that list, worked out from the clock
 * at each call. Schedule and Remove write the file as soon as they change the list, so the tray
 * survives a restart, while the registered channels and the tapped notification live in memory
 * only.
 */
#include "services/notifications/notification_service_stand_in.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/storage/json_file.h"

namespace kesto {
namespace {

// The one test that splits the tray, so no notification is in both halves: with a fire time of
// 1000 it is scheduled at 999 and displayed at 1000.
bool IsDue(const SystemNotification& notification) { return notification.fireTime <= Time().UnixMs(); }

}  // namespace

void NotificationServiceStandIn::Tray::Describe(Fields& fields) {
  fields("lastId", lastId);
  fields("notifications", notifications);
}

NotificationServiceStandIn::NotificationServiceStandIn()
    : _file(App().DataDir() / "services/notification-tray.json"), _tray(LoadJsonFile<Tray>(_file)) {
  // A tap counts for one stay in the application: Open sets the intent ahead of a resume, and the
  // next pause clears it.
  App().Pausing.Add(this, [this] { _intent.reset(); });
}

std::vector<SystemNotification> NotificationServiceStandIn::Scheduled() const {
  auto scheduled = _tray.notifications;
  std::erase_if(scheduled, IsDue);
  return scheduled;
}

std::vector<SystemNotification> NotificationServiceStandIn::Displayed() const {
  auto displayed = _tray.notifications;
  std::erase_if(displayed, std::not_fn(IsDue));
  return displayed;
}

bool NotificationServiceStandIn::Open(int id) {
  // A copy of the list, so the entry found in it outlasts the Remove below.
  const auto displayed = Displayed();
  const auto tapped = std::ranges::find(displayed, id, &SystemNotification::id);
  if (tapped == displayed.end()) return false;
  _intent = *tapped;
  Remove([id](const SystemNotification& notification) { return notification.id == id; });
  return true;
}

void NotificationServiceStandIn::Reboot() {
  Remove([](const SystemNotification&) { return true; });
}

void NotificationServiceStandIn::RegisterChannel(const NotificationChannel& channel) {
  _journal.Record("RegisterChannel",
                  {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
  _channels.insert(channel.id);
}

int NotificationServiceStandIn::Schedule(SystemNotification notification) {
  // Refused before an id is used up or anything is journalled or stored.
  if (failing || !_channels.contains(notification.channel)) {
    throw std::runtime_error("Cannot schedule a notification on the channel \"" + notification.channel +
                             "\"");
  }
  // Ids run from 1 to the largest int and then start over: 0 gives 1, and the largest int leaves a
  // remainder of 0 and gives 1 again. The addition cannot overflow, and 0 is never given out.
  notification.id = _tray.lastId = _tray.lastId % std::numeric_limits<int>::max() + 1;
  Json arguments;
  WriteJson(arguments, notification);
  _journal.Record("Schedule", std::move(arguments));
  _tray.notifications.push_back(std::move(notification));
  StoreJsonFile(_file, _tray);
  return _tray.lastId;
}

bool NotificationServiceStandIn::IsScheduled(int id) const {
  return std::ranges::count(Scheduled(), id, &SystemNotification::id) > 0;
}

void NotificationServiceStandIn::CancelAllScheduled() {
  _journal.Record("CancelAllScheduled");
  Remove(std::not_fn(IsDue));
}

void NotificationServiceStandIn::DismissAllDisplayed() {
  _journal.Record("DismissAllDisplayed");
  Remove(IsDue);
}

void NotificationServiceStandIn::Remove(const std::function<bool(const SystemNotification&)>& matches) {
  // The file is left alone when nothing matched.
  if (std::erase_if(_tray.notifications, matches) > 0) StoreJsonFile(_file, _tray);
}

}  // namespace kesto
