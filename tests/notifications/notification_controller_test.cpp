#include "notifications/notification_controller.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "engine/runtime/container.h"
#include "notifications/delivery_time.h"
#include "notifications/notification_initializer.h"
#include "services/native/native_plugins_stand_in.h"
#include "services/notifications/notification_service_stand_in.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kHourMs = 3'600'000;

class Notifications : public testing::Test {
 protected:
  static NotificationServiceStandIn& Tray() { return Service<NotificationServiceStandIn>(); }
  static std::string SessionId() {
    return std::to_string(Sdk().DataManager().GetTracking().Data().SessionID());
  }

  // The given changes are laid over a working set of values, so a test names just what it wants
  // different. Calling it again destroys the previous world and begins with a new one.
  void Create(Json changes = Json::object()) {
    Json values = {{"notificationActive", true},
                   {"localTimeNotificationActive", false},
                   {"retentionNotification_delay", 5}};
    for (int i = 1; i <= 4; ++i)
      values[fmt::format("retentionNotification{}_content", i)] = fmt::format("Body {}", i);
    values.update(changes);
    world.emplace(test::SdkSetup{.remoteValues = values.dump()});
  }
  // Subscribes before the SDK has started, because a notification that opened the game and the
  // permission status are reported during the start. It is called again after a restart, and drops
  // the events of the run before.
  void Start() {
    events.clear();
    Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnExternalEventCallback,
                                                [this](const EventData& data) {
                                                  if (data.at(0).starts_with("Notification_"))
                                                    events.push_back(data);
                                                });
    world->RunUntilStarted();
  }
  // Leaves the game paused, and the caller brings it back with SetPaused(false). With 0 hours a
  // notification is scheduled but not yet due; with 6 it is past the delay of 5 and on display.
  static void LeaveFor(double hours) {
    // A run that ends in the background counts its quit as a second pause.
    test::AllowErrors("Consecutive App Pause Requested For Tracking Data");
    App().SetPaused(true);
    Time().Skip(hours * 3600);
  }

  std::vector<EventData> events;
  // Declared after the events so that it is destroyed before them, as its subscription writes into
  // that list.
  std::optional<test::SdkWorld> world;
};

TEST_F(Notifications, LeavingSchedulesOneAndReportsIt) {
  Create();
  // Switched off for the system, which the status event reports as "False". The notification is
  // scheduled and reported nevertheless.
  Service<NativePluginsStandIn>().notificationsEnabled = false;
  NotificationInitializer::Init();  // A second controller must not schedule a second one.
  Start();
  const std::string session = SessionId();
  LeaveFor(0);

  ASSERT_EQ(Tray().Scheduled().size(), 1);
  const SystemNotification scheduled = Tray().Scheduled()[0];
  EXPECT_EQ(scheduled.fireTime, Time().UnixMs() + 5 * kHourMs);
  EXPECT_THAT(
      events,
      ElementsAre(EventData{"Notification_Status", "session_id", session, "platform", "Android",
                            "notification_status", "False"},
                  EventData{"Notification_Scheduled", "session_id", session, "notification_id",
                            std::to_string(scheduled.id), "notification_title", "Tow Puzzle Awaits You",
                            "notification_body", scheduled.text, "notification_delivery_time",
                            LocalTimeText(scheduled.fireTime), "notification_type", "constant_delay_based"}));

  std::set<std::string> bodies;
  // Each return clears the last notification and each leaving schedules another, so there is one
  // at a time however often this happens. The set sorts the texts and drops repeats, which means
  // all four must turn up within the 25 rounds.
  for (int i = 0; i < 25; ++i) {
    App().SetPaused(false);
    LeaveFor(0);
    ASSERT_EQ(Tray().Scheduled().size(), 1);
    bodies.insert(Tray().Scheduled()[0].text);
  }
  EXPECT_THAT(bodies, ElementsAre("Body 1", "Body 2", "Body 3", "Body 4"));
}

TEST_F(Notifications, ReturningDismissesThemAndReportsOnlyATappedOne) {
  Create();
  Start();
  // The tapped round comes first, so that the second also shows that the data of an earlier tap
  // does not linger.
  for (const bool tap : {true, false}) {
    LeaveFor(6);
    // A copy, because returning empties the tray before the event is compared with it.
    const SystemNotification shown = Tray().Displayed().at(0);
    if (tap) Tray().Open(shown.id);
    // Drops what the leaving itself reported, so that the count below covers the return alone.
    events.clear();
    App().SetPaused(false);
    EXPECT_THAT(Tray().Displayed(), IsEmpty());
    EXPECT_EQ(NotificationController::NotificationDataExist(), tap);
    ASSERT_EQ(events.size(), tap ? 1 : 0);
    if (!tap) continue;
    EXPECT_THAT(events[0],
                ElementsAre("Notification_Callback", "session_id", _, "notification_id",
                            std::to_string(shown.id), "notification_title", shown.title, "notification_body",
                            shown.text, "notification_channel", "Notification_Android_Channel"));
  }
}

TEST_F(Notifications, OneOutlivesRestartsAndARebootAndOpensTheGame) {
  Create();
  Start();
  LeaveFor(0);
  // The due time is noted once and must survive both restarts unchanged, instead of being counted
  // anew from each start.
  const int64_t due = Tray().Scheduled().at(0).fireTime;
  for (const bool reboot : {false, true}) {
    world->Restart(60);
    if (reboot) Tray().Reboot();
    Start();
    EXPECT_THAT(Tray().Scheduled(), ElementsAre(testing::Field(&SystemNotification::fireTime, due)));
  }

  // Six hours is past the delay of five, so the notification is on display when it is opened,
  // before the SDK has started again. Start must then report the tap ahead of the permission
  // status.
  world->Restart(6 * 3600);
  ASSERT_TRUE(Tray().Open(Tray().Displayed().at(0).id));
  Start();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0][0], "Notification_Callback");
  EXPECT_EQ(events[1][0], "Notification_Status");
  EXPECT_THAT(Tray().Scheduled(), IsEmpty());
}

TEST_F(Notifications, ByLocalTimeAreDueAtThatTimeOfDay) {
  Create({{"localTimeNotificationActive", true}, {"localNotificationTime", "20:00"}});
  Start();
  LeaveFor(0);
  // Whether it falls today or tomorrow depends on the current time, so just the time of day is
  // compared.
  EXPECT_THAT(LocalTimeText(Tray().Scheduled().at(0).fireTime), testing::EndsWith(" 8:00:00 PM"));
  EXPECT_EQ(events.back().back(), "local_time_based");
}

TEST_F(Notifications, AreNotScheduledEarlySwitchedOffOrWithAnUnreadableTime) {
  // The last value says whether the leaving is still reported, with neither an id nor a time.
  const std::tuple<Json, const char*, bool> cases[] = {
      {{{"notificationActive", false}}, "remote setting is NOT ACTIVE", false},
      {{{"localTimeNotificationActive", true}, {"localNotificationToleranceTime", "1"}},
       "tolerance format",
       true},
      {{{"localTimeNotificationActive", true}, {"localNotificationTime", "25:00"}},
       "is not a time of day",
       true},
  };
  test::AllowErrors("[Notification] tolerance format");
  test::AllowErrors("[Notification] \"25:00\" is not a time of day");
  for (const auto& [changes, logged, reported] : cases) {
    SCOPED_TRACE(logged);
    Create(changes);
    // A single step leaves the SDK short of its start. Leaving and returning in that state each
    // log that the manager is not initialized, which makes the 2 below.
    world->Step();
    LeaveFor(0);
    App().SetPaused(false);
    EXPECT_EQ(world->LogCount("Notification manager is NOT initialized"), 2);

    Start();
    LeaveFor(0);
    EXPECT_TRUE(world->Logged(logged));
    // Looks at both lists, since a notification that was already due would have left the scheduled
    // one.
    EXPECT_EQ(Tray().Scheduled().size() + Tray().Displayed().size(), 0);
    EXPECT_FALSE(world->Logged("[Notification] New Notification Object Created"));
    const auto timeless =
        ElementsAre("Notification_Scheduled", "session_id", _, "notification_id", "", "notification_title",
                    "Tow Puzzle Awaits You", "notification_body", _, "notification_delivery_time", "",
                    "notification_type", "local_time_based");
    if (reported) {
      EXPECT_THAT(events, testing::Contains(timeless));
    } else {
      // The outer Contains goes through the events and the inner one through an event's fields, so
      // no event may hold this name in any place.
      EXPECT_THAT(events, testing::Not(testing::Contains(testing::Contains("Notification_Scheduled"))));
    }
  }
}

}  // namespace
}  // namespace kesto
