/*
 * Converts analytics events to and from their stored JSON. Writing copies the event into a
 * StoredEvent, together with flags that say which fields were set; reading fills a StoredEvent and
 * passes on only the fields whose flags are up. The Describe methods hold the JSON names for both
 * directions, so changing one makes events that are already stored unreadable in that field.
 */
#include "platform/protocol/analytics_event_json.h"

#include <morvo/morvo_types.h>

namespace kesto {

static void WriteJson(Json& target, const AnalyticsData& data) {
  // Made an object first, so that an empty map is still written as one.
  detail::MakeObject(target);
  for (const auto& [key, value] : data) WriteJson(detail::AppendMember(target, key), value);
}

static void ReadJson(const JsonSource& source, AnalyticsData& data) {
  source.ForEachMember([&](const std::string& key, const JsonSource& value) {
    // The check comes before data[key], which would create an entry: {"a": null} adds no key.
    if (!value.IsNull()) ReadJson(value, data[key]);
  });
}

namespace {

struct SetFlags {
  bool name = false, timestamp = false, data = false, replayId = false, gameSessionId = false,
       isOffline = false;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("timestamp", timestamp);
    fields("data", data);
    fields("replay_id", replayId);
    fields("gameSessionID", gameSessionId);
    fields("isOffline", isOffline);
  }
};

// Text and data can be absent in themselves, but the numbers and the bool always hold a value. For
// those only the flags tell a real 0 or false from a field that was never set.
struct StoredEvent {
  std::optional<std::string> name;
  int64_t timestamp = 0;
  std::optional<AnalyticsData> data;
  std::optional<std::string> replayId;
  int64_t gameSessionId = 0;
  bool isOffline = false;
  // When the flags are missing, every value that is there counts.
  SetFlags isSet{true, true, true, true, true, true};

  void Describe(Fields& fields) {
    fields("Name", name);
    fields("Timestamp", timestamp);
    fields("Data", data);
    fields("Replay_id", replayId);
    fields("GameSessionID", gameSessionId);
    fields("IsOffline", isOffline);
    fields("__isset", isSet);
  }
};

template <class T>
std::optional<T> When(bool isSet, const T& value) {
  return isSet ? std::optional(value) : std::nullopt;
}

}  // namespace

void morvo::WriteJson(Json& target, const AnalyticsEvent& event) {
  const auto& set = event.__isset;
  // The values are matched by position, so their order must follow StoredEvent and SetFlags. Two
  // swapped flags would still compile and would mark the wrong fields.
  kesto::WriteJson(target, StoredEvent{When(set.name, event.name),
                                       event.timestamp,
                                       When(set.data, event.data),
                                       When(set.replay_id, event.replay_id),
                                       event.gameSessionID,
                                       event.isOffline,
                                       {set.name, set.timestamp, set.data, set.replay_id, set.gameSessionID,
                                        set.isOffline}});
}

void morvo::ReadJson(const JsonSource& source, AnalyticsEvent& event) {
  StoredEvent stored;
  kesto::ReadJson(source, stored);
  const SetFlags& set = stored.isSet;
  // Text and data need both the flag and a value, so a null name stays unset even with its flag
  // up. The timestamp needs only the flag: if both it and the flags are missing, it is set to 0.
  if (set.name && stored.name) event.__set_name(*stored.name);
  if (set.timestamp) event.__set_timestamp(stored.timestamp);
  if (set.data && stored.data) event.__set_data(*stored.data);
  if (set.replayId && stored.replayId) event.__set_replay_id(*stored.replayId);
  if (set.gameSessionId) event.__set_gameSessionID(stored.gameSessionId);
  if (set.isOffline) event.__set_isOffline(stored.isOffline);
}

}  // namespace kesto
