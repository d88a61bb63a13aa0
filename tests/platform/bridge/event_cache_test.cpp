/*
 * Exercises the store that keeps tracked analytics events in the preferences, one entry per event
 * plus one list of replay ids, until the backend has confirmed them. An event goes from
 * TrackAnalyticsEvent to the pending events, is written to the preferences, is sent after a login,
 * and then leaves both its entry and the list. The tests move a PlatformWorld through these
 * stages, damage or put back stored text between runs, and compare the preferences, the log and
 * what the backend received.
 */
#include "platform/bridge/event_cache.h"

#include "engine/storage/preferences.h"
#include "platform/client/queue_executor.h"
#include "platform/client/request_handlers.h"
#include "platform/client/request_queue.h"
#include "support/log_guard.h"
#include "support/platform_world.h"
#include "support/process.h"

namespace kesto {
namespace {

using testing::ElementsAre;

// The value is a JSON object whose one string holds the replay ids, each followed by a comma:
// "a,b," for two events and "" once none is pending.
constexpr char kListKey[] = "kesto_platform_KestoEventLookup";

class CachedEvents : public testing::Test {
 protected:
  // Reads the event, with the replay id it was given, from the back of the pending ones, so
  // nothing else may track in between. The data puts "z" before "a" so that sorting the keys on
  // the way would show.
  static AnalyticsEvent Track(const std::string& name) {
    KestoPlatform::TrackAnalyticsEvent(name, {{"z", "1"}, {"a", "2"}});
    return KestoPlatform::PendingAnalyticsEvents().back();
  }
  static std::string KeyOf(const AnalyticsEvent& event) { return "kesto_event_" + event.replay_id; }

  test::PlatformWorld world;
};

TEST_F(CachedEvents, AreStoredInTheirFormatUntilTheBackendHasThem) {
  world.Initialize();
  const AnalyticsEvent first = Track("first");
  // Has no data, so its entry must hold a null "Data" and a false "data" flag rather than an empty
  // map.
  KestoPlatform::TrackAnalyticsEvent("second");
  const AnalyticsEvent second = KestoPlatform::PendingAnalyticsEvents().back();
  // Read before the next step, because the entry must hold the time of tracking and not that of
  // writing.
  const int64_t now = Time().UnixMs();
  world.Step(2);

  EXPECT_EQ(Prefs().GetString(kListKey),
            fmt::format(R"({{"_eventLookup":"{},{},"}})", first.replay_id, second.replay_id));
  // Compared as text, so the order of the keys is part of the format. The doubled braces are fmt's
  // escape for single ones.
  EXPECT_EQ(Prefs().GetString(KeyOf(first)),
            fmt::format(R"({{"Name":"first","Timestamp":{},"Data":{{"z":"1","a":"2"}},"Replay_id":"{}",)"
                        R"("GameSessionID":7,"IsOffline":false,"__isset":{{"name":true,"timestamp":true,)"
                        R"("data":true,"replay_id":true,"gameSessionID":true,"isOffline":true}}}})",
                        now, first.replay_id));
  const Json bare = Json::parse(Prefs().GetString(KeyOf(second)));
  EXPECT_TRUE(bare.at("Data").is_null());
  EXPECT_EQ(bare.at("__isset").at("data"), false);

  world.LogIn();
  world.AwaitDelivery();
  // Delivery empties the list but leaves the key itself in place.
  EXPECT_EQ(Prefs().GetString(kListKey), R"({"_eventLookup":""})");
  EXPECT_FALSE(Prefs().Has(KeyOf(first)) || Prefs().Has(KeyOf(second)));
  EXPECT_EQ(world.Received<Json>("event", "").at(0).at("data").dump(), R"({"z":"1","a":"2"})");
}

TEST_F(CachedEvents, AreReplayedUnchangedAfterTheNextLoginPastUnreadableOnes) {
  test::AllowErrors("[CACHE] C");
  world.Initialize();
  std::vector<AnalyticsEvent> events;
  for (const char* name : {"cut short", "kept", "null", "missing", "kept too"}) events.push_back(Track(name));
  world.Restart(3600);
  // Event 0 is cut off inside a string and event 2 is valid JSON but no object, which makes the
  // two "corrupted" errors below. Event 3 is still named by the list but has no entry, which gives
  // one of the two warnings.
  Prefs().SetString(KeyOf(events[0]), R"({"Name":"cut sh)");
  Prefs().SetString(KeyOf(events[2]), "null");
  Prefs().Delete(KeyOf(events[3]));

  std::vector<AnalyticsEvent> announced;
  KestoPlatform::AnalyticsEventRequested->Add(
      [&](const AnalyticsEvent& event) { announced.push_back(event); });
  world.Initialize();
  world.Run(5);
  // The stored events have been read by now, as the log shows, but they are not announced before a
  // login.
  EXPECT_THAT(announced, testing::IsEmpty());
  EXPECT_EQ(world.LogCount("is corrupted.", LogType::Error), 2);
  EXPECT_EQ(world.LogCount("does not exist in storage.", LogType::Warning),
            2);  // Also the last, empty piece.

  world.LogIn();
  world.AwaitDelivery();
  EXPECT_THAT(announced, ElementsAre(events[1], events[4]));
  EXPECT_THAT(world.Received<int64_t>("event", "/timestamp"),
              ElementsAre(events[1].timestamp, events[4].timestamp));
  for (const AnalyticsEvent& event : events) EXPECT_FALSE(Prefs().Has(KeyOf(event))) << event.name;
  // The unreadable text is moved to a key of its own, so the original key is free and the content
  // is still there to look at.
  EXPECT_EQ(Prefs().GetString(KeyOf(events[0]) + ".corrupt"), R"({"Name":"cut sh)");
}

// Found by their own entries, oldest first, whatever became of the list that names them.
TEST_F(CachedEvents, OutliveTheirListAndAreSentAfterTheNextLogin) {
  test::AllowErrors("Json Data is corrupted or invalid");
  // A list that is cut off and one of the wrong JSON type are each reported once and set aside. A
  // list that is simply gone gives no error, yet its events must be found all the same.
  const std::pair<const char*, int> damages[] = {{R"({"_eventLookup":"1f)", 1}, {"[]", 1}, {nullptr, 0}};
  for (const auto& [text, errors] : damages) {
    SCOPED_TRACE(text ? text : "no list");
    world.Initialize();
    const AnalyticsEvent first = Track("first");
    // Puts a frame between the two events, so that the older one can be told from the newer
    // without the list.
    world.Step();
    Track("second");
    world.Restart();
    text ? Prefs().SetString(kListKey, text) : Prefs().Delete(kListKey);

    world.ClearLog();
    world.LogIn();
    world.AwaitDelivery();
    EXPECT_EQ(world.LogCount("Json Data is corrupted or invalid", LogType::Error), errors);
    EXPECT_EQ(
        world.LogCount("[KESTO-PLATFORM] The stored record \"kesto_platform_KestoEventLookup\" cannot be "
                       "read. It is kept as \"kesto_platform_KestoEventLookup.corrupt\".",
                       LogType::Warning),
        errors);
    EXPECT_TRUE(world.Logged("[CACHE] The list of cached events is lost; the 2 events still stored",
                             LogType::Warning));
    EXPECT_THAT(world.ReceivedEvents(), ElementsAre("first", "second"));
    EXPECT_FALSE(Prefs().Has(KeyOf(first)));
    EXPECT_EQ(Prefs().GetString(kListKey), R"({"_eventLookup":""})");
    world.Restart();
    // The three rounds share one world, and each expects just its own two events, so the backend's
    // record is removed before the next.
    std::filesystem::remove(world.DataDir() / "services/backend.jsonl");
  }
}

// A kill after the frame's commit finds the event beside whatever else the frame stored.
TEST_F(CachedEvents, AreStoredInTheCommitOfTheFrameThatTrackedThem) {
  struct Winner : Behaviour {
    void OnUpdate() override {
      // Acts in the first update only: exchange returns the old value, false once and true from
      // then on.
      if (std::exchange(done, true)) return;
      Prefs().SetInt("Level", 3);
      Track("Level_Completed");
    }
    bool done = false;
  };
  world.Initialize();
  world.Step();
  Scene().Create("Winner").Add<Winner>();
  // One frame and no more: with a second one, an event stored a frame late would pass unnoticed.
  world.Step();
  ASSERT_TRUE(Prefs().Flush());
  const auto stored = test::ReadStoredPreferences(world.DataDir());
  EXPECT_TRUE(stored.contains("Level"));
  EXPECT_TRUE(stored.contains(KeyOf(KestoPlatform::PendingAnalyticsEvents().at(0))));
}

TEST_F(CachedEvents, TrackedByTheLastHandlerOfAPauseOrAQuitAreOnDisk) {
  struct Leaver : Behaviour {
    void OnAppPause(bool) override {
      // The event is tracked by work handed to the main thread, not by the handler itself, so that
      // work has to run before the pause writes to disk.
      KestoPlatform::RunFromMainThread([] { Track("paused"); });
    }
    void OnAppQuit() override { Track("quit"); }
  };
  world.Initialize();
  Scene().Create("Leaver").Add<Leaver>();
  world.Step();
  App().SetPaused(true);
  EXPECT_TRUE(test::ReadStoredPreferences(world.DataDir())
                  .contains(KeyOf(KestoPlatform::PendingAnalyticsEvents().at(0))));

  // Ends the paused run, and with it comes the "quit" event, which has no later frame to be stored
  // in.
  world.Restart();
  world.LogIn();
  world.AwaitDelivery();
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("paused", "quit"));
}

TEST_F(CachedEvents, SentAgainAfterAMissedConfirmationAreJournalledOnce) {
  world.Initialize();
  const std::string key = KeyOf(Track("once"));
  world.Step(2);
  // Copies of the list and the entry from before the delivery. Putting them back in the next run
  // gives the state of a client that never learned of the confirmation.
  const std::string list = Prefs().GetString(kListKey), entry = Prefs().GetString(key);
  world.LogIn();
  world.AwaitDelivery();

  world.Restart();
  Prefs().SetString(kListKey, list);
  Prefs().SetString(key, entry);
  world.LogIn();
  world.AwaitDelivery();
  // The backend is called twice with one event each time, but the second carries a replay id it
  // already has and adds no record.
  EXPECT_THAT(world.Received<int>("trackEvents", "/count"), ElementsAre(1, 1));
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("once"));
}

TEST_F(CachedEvents, FromManyThreadsAllArrive) {
  world.LogIn();
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([] {
      for (int n = 0; n < 50; ++n) KestoPlatform::TrackAnalyticsEvent("event");
    });
  }
  // Four threads with 50 events each make 200. The wait is for the removals, so it also covers
  // threads that are still tracking.
  world.Await([&] { return world.LogCount("Analytics event removed from queue.") == 200; });
  EXPECT_EQ(world.ReceivedEvents().size(), 200);
  EXPECT_EQ(KestoPlatform::KestoEventLookupData().EventLookup, "");
  EXPECT_FALSE(world.Logged("Event with replay_id"));
}

TEST_F(CachedEvents, ArePendingOnceAndLeaveInAnyOrder) {
  EventCache cache;
  std::vector<AnalyticsEvent> events(3);
  events[0].__set_replay_id("ab");
  // "b" is also the end of "ab", so confirming it must match a whole id and not a piece of the
  // list's text. The quote in the next id has to be escaped in the stored JSON.
  events[1].__set_replay_id("b");
  events[2].__set_replay_id("\"c");
  for (const int index : {0, 1, 1, 2}) cache.Track(events[index]);
  // The first of the two removes the event, and the second finds nothing and gives the warning
  // counted below.
  cache.Confirm({events[1], events[1]});
  cache.WriteChanges();

  EXPECT_EQ(Prefs().GetString(kListKey), R"({"_eventLookup":"ab,\"c,"})");
  EXPECT_EQ(world.LogCount("Event with replay_id (b) is already pending.", LogType::Warning), 1);
  EXPECT_EQ(world.LogCount("Successfully sent event was not on the event cache! (b)", LogType::Warning), 1);
}

TEST_F(CachedEvents, AQueueReadBackFromTextKeepsItsBatchesAndNoSecrets) {
  const std::vector<AnalyticsEvent> events = {Track("a"), Track("b")};
  RequestQueue queue, restored;
  // The removal request holds a session id that must not reach the text. It is therefore restored
  // as a plain RequestHandler that keeps its RequestId, while the batch returns with its events
  // and status.
  queue.requests = {std::make_shared<DataRemovalRequestHandler>("secret session", DataAccessInput()),
                    std::make_shared<TrackAnalyticsEventsRequestHandler>(events)};
  queue.requests[1]->SetRequestStatus(RequestStatus::FailedUnknown);
  const std::string text = KestoPlatform::SerializeQueue(queue);
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("secret")));

  KestoPlatform::DeserializeQueue(text, restored);
  ASSERT_EQ(restored.requests.size(), 2);
  EXPECT_EQ(restored.requests[0]->ToString(), "kesto::RequestHandler");
  EXPECT_EQ(restored.requests[0]->RequestId, queue.requests[0]->RequestId);
  const auto& batch = dynamic_cast<TrackAnalyticsEventsRequestHandler&>(*restored.requests[1]);
  EXPECT_EQ(batch.AnalyticsEvents, events);
  EXPECT_EQ(batch.Status(), RequestStatus::FailedUnknown);
}

TEST_F(CachedEvents, OneStoredTooLargeForACallIsDroppedAtTheNextStart) {
  world.Initialize();
  const AnalyticsEvent large = Track("large"), kept = Track("kept");
  world.Restart();
  std::string record = Prefs().GetString(KeyOf(large));
  // Tracking would drop such an event at once, so the size is put into the stored record. The
  // first "1" in quotes is the value of "z", and its three characters give way to a text that
  // fills the limit by itself.
  record.replace(record.find(R"("1")"), 3, '"' + std::string(kMaxBatchBytes, 'x') + '"');
  Prefs().SetString(KeyOf(large), record);

  world.LogIn();
  world.AwaitDelivery();
  EXPECT_TRUE(world.Logged("[KESTO-PLATFORM] The event \"large\" is dropped", LogType::Warning));
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("kept"));
  EXPECT_FALSE(Prefs().Has(KeyOf(large)));
  EXPECT_EQ(Prefs().GetString(kListKey), R"({"_eventLookup":""})");
}

}  // namespace
}  // namespace kesto
