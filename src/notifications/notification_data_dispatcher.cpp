/*
 * Builds flat lists of names and values about notifications and passes them to the SDK's game
 * event manager. Dispatch puts the event name and session id in front; the three public methods
 * log what they report and supply the pairs behind them. Whether notifications are enabled is
 * asked of a native class through the Android bridge.
 */
#include "notifications/notification_data_dispatcher.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/device.h"
#include "notifications/delivery_time.h"
#include "platform/native/kesto_android_bridge.h"

namespace kesto {
namespace {

// The bridge's class name is shared state, so it is set on each call before UtilsClass is asked
// for. std::get throws if the answer is not a bool.
std::string NotificationsEnabled() {
  *KestoAndroidBridge::NATIVE_CLASS_NAME = NotificationDataDispatcher::NOTIFICATION_STATUS_CLASS;
  return BoolText(std::get<bool>(KestoAndroidBridge::UtilsClass()->Call("areNotificationsEnabled")));
}

void Dispatch(const std::string& name, const EventData& keysAndValues) {
  // The name comes alone and pairs follow: "Notification_Status", "session_id", "12", "platform"
  // and so on. Callers have to pass a value after each key, or the later ones shift.
  EventData data = {name, "session_id", std::to_string(Sdk().DataManager().GetTracking().Data().SessionID())};
  data.insert(data.end(), keysAndValues.begin(), keysAndValues.end());
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnExternalEventCallback, data);
}

}  // namespace

const std::string NotificationDataDispatcher::NOTIFICATION_STATUS_CLASS =
    PluginClassName("NotificationStatusClass");

void NotificationDataDispatcher::DispatchStatus() {
  const std::string platform(EnumName(ThisDevice().platform)), enabled = NotificationsEnabled();
  Log::Info("[TRACK] Notification status event dispatching platform:{}:notification_status:{}", platform,
            enabled);
  Dispatch("Notification_Status", {"platform", platform, "notification_status", enabled});
}

void NotificationDataDispatcher::DispatchOpened(const std::optional<SystemNotification>& intent) {
  Log::Info("[Notification] trying to send Notification callback");
  if (!intent) {
    Log::Info(
        "[Notification] User did not launch app by tapping the notification, therefore there is no data for "
        "notification");
    return;
  }
  Log::Info("[TRACK] Notification callback dispathing :id{}:title{}:body{}", intent->id, intent->title,
            intent->text);
  Dispatch("Notification_Callback",
           {"notification_id", std::to_string(intent->id), "notification_title", intent->title,
            "notification_body", intent->text, "notification_channel", intent->channel});
}

void NotificationDataDispatcher::DispatchScheduled(const GameNotification& notification, bool byLocalTime) {
  // A missing id or time becomes an empty text rather than a dropped pair, so the event has the
  // same keys in either case.
  const std::string id = notification.id ? std::to_string(*notification.id) : "";
  const std::string time = notification.deliveryTime ? LocalTimeText(*notification.deliveryTime) : "";
  // Goes to the log alone; the event does not carry it.
  Log::Info("Notifications Enabled for Android:{}", NotificationsEnabled());
  Log::Info(
      "[TRACK] Notification schedule event dispathing "
      ":id{}:title{}:body{}:delivery_time{}:notification_type:{}",
      id, notification.title, notification.body, time, BoolText(byLocalTime));
  Dispatch("Notification_Scheduled",
           {"notification_id", id, "notification_title", notification.title, "notification_body",
            notification.body, "notification_delivery_time", time, "notification_type",
            byLocalTime ? "local_time_based" : "constant_delay_based"});
}

}  // namespace kesto
