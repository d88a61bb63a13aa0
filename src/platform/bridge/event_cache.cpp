/*
 * Holds analytics events from tracking until they are confirmed, so that those left over can be
 * sent later. Track and Confirm change memory at once and note what storage still lacks;
 * WriteChanges then writes new records, deletes confirmed ones and saves the list of ids. Load
 * goes the other way and refills memory from storage, after RecoverList if the list is gone. The
 * map holds the events and the comma-separated string their order; Insert and Erase change both
 * together under _mutex.
 */
#include "platform/bridge/event_cache.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/kesto_platform_utils.h"
#include "platform/client/queue_executor.h"
#include "platform/kesto_platform.h"
#include "platform/protocol/analytics_event_json.h"

namespace kesto {
namespace {

constexpr char kKeyPrefix[] = "kesto_event_";

std::string KeyOf(const std::string& replayId) { return kKeyPrefix + replayId; }

// One that does not could never be delivered, and it would hold back every event behind it.
bool FitsInACall(const AnalyticsEvent& event) {
  if (const size_t size = EncodedSize(event); size > kMaxBatchBytes) {
    Log::Warning(
        "[KESTO-PLATFORM] The event \"{}\" is dropped: at {} bytes it is larger than a call may carry",
        event.name, size);
    return false;
  }
  if (event.data.size() > static_cast<size_t>(kMaxContainerEntries)) {
    Log::Warning(
        "[KESTO-PLATFORM] The event \"{}\" is dropped: its {} entries are more than the {} a call may carry",
        event.name, event.data.size(), kMaxContainerEntries);
    return false;
  }
  return true;
}

// An entry that cannot be read goes last, and Load reports it.
int64_t TimestampOf(const std::string& json) {
  constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
  try {
    const auto event = FromJson<std::optional<AnalyticsEvent>>(json);
    return event ? event->timestamp : kLast;
  } catch (const JsonError&) {
    return kLast;
  }
}

}  // namespace

void EventCache::StoreLast() {
  Prefs().StoreLast(kKeyPrefix);
  Prefs().StoreLast(StorableData<KestoEventLookup>::StorageKey());
}

void EventCache::Track(AnalyticsEvent event) {
  if (!FitsInACall(event)) return;
  const std::scoped_lock lock(_mutex);
  // Entered before it is sent, so that a confirmation finds it. A repeated replay id is neither
  // stored nor sent again.
  if (!Insert(event)) {
    Log::Warning("Event with replay_id ({}) is already pending.", event.replay_id);
    return;
  }
  _unwritten.push_back(event.replay_id);
  MarkChanged();
  KestoPlatform::AnalyticsEventRequested->Raise(event);
  // The text is needed after the event has been moved into the batch, so it is made here.
  const std::string text = KestoPlatformUtils::ToPrettyString(event);
  std::vector<AnalyticsEvent> events;
  events.push_back(std::move(event));
  KestoPlatformClient::TrackAnalyticsEvent(events);
  Log::Info("Tracking \"{}\"", text);
}

void EventCache::Confirm(const std::vector<AnalyticsEvent>& events) {
  const std::scoped_lock lock(_mutex);
  for (const AnalyticsEvent& event : events) {
    // Taking the id out of _unwritten matters as well: WriteChanges looks each of those up with
    // at(), which would throw for an erased event.
    if (Erase(event.replay_id)) {
      // One that is confirmed before it was written never needs to be.
      _confirmed.push_back({event.name, event.replay_id, std::erase(_unwritten, event.replay_id) == 0});
      MarkChanged();
    } else {
      Log::Warning("Successfully sent event was not on the event cache! {}({})", event.name, event.replay_id);
    }
  }
}

std::vector<AnalyticsEvent> EventCache::Pending() const {
  const std::scoped_lock lock(_mutex);
  std::vector<AnalyticsEvent> events;
  // The list gives the order of tracking. It ends in a comma, hence the empty piece to skip.
  for (const std::string& replayId : Split(_eventLookupString, ',')) {
    if (!replayId.empty()) events.push_back(_pendingAnalyticsEvents.at(replayId));
  }
  return events;
}

size_t EventCache::PendingCount() const {
  const std::scoped_lock lock(_mutex);
  return _pendingAnalyticsEvents.size();
}

std::vector<AnalyticsEvent> EventCache::Load() {
  const std::scoped_lock lock(_mutex);
  std::vector<AnalyticsEvent> events;
  for (const std::string& replayId : Split(kestoEventLookupDataHandler.Get().EventLookup, ',')) {
    auto event = ReadEntry(replayId);
    // Records stored earlier must pass the same limits. One that fails is deleted at once, and the
    // mark makes the next WriteChanges save a list without it.
    if (event && !FitsInACall(*event)) {
      Prefs().Delete(KeyOf(replayId));
      MarkChanged();
    } else if (event && Insert(*event)) {
      // Not added to _unwritten, since its record is already stored.
      events.push_back(std::move(*event));
    }
  }
  return events;
}

bool EventCache::RecoverList() {
  std::vector<std::pair<int64_t, std::string>> stored;  // Timestamp and replay id.
  const std::string_view prefix = kKeyPrefix;
  for (const std::string& key : Prefs().KeysStartingWith(prefix)) {
    if (key.ends_with(".corrupt")) continue;
    stored.emplace_back(TimestampOf(Prefs().GetString(key)), key.substr(prefix.size()));
  }
  if (stored.empty()) return false;
  // By timestamp, then by replay id. With b at 100 and a at 200 the list becomes "b,a,".
  std::ranges::sort(stored);
  std::string list;
  for (const auto& [timestamp, replayId] : stored) list.append(replayId).push_back(',');
  // Load has to follow before WriteChanges, which saves the list in memory over this one.
  kestoEventLookupDataHandler.Data = KestoEventLookup{list};
  Log::Warning(
      "[CACHE] The list of cached events is lost; the {} events still stored are sent after the next login.",
      stored.size());
  const std::scoped_lock lock(_mutex);
  MarkChanged();
  return true;
}

std::optional<AnalyticsEvent> EventCache::ReadEntry(const std::string& replayId) {
  if (replayId.empty() || !Prefs().Has(KeyOf(replayId))) {
    Log::Warning("[CACHE] Event with replay id ({}) does not exist in storage.", replayId);
    return std::nullopt;
  }
  const std::string json = Prefs().GetString(KeyOf(replayId));
  try {
    auto event = FromJson<std::optional<AnalyticsEvent>>(json);
    // Under another id than its key's it could never be confirmed.
    if (event && event->replay_id == replayId) return event;
  } catch (const JsonError& error) {
    Log::Error("[CACHE] Could not deserialize the cache. Exception: {}", error.what());
  }
  // Reached by a parse error, an empty result and a record under another id alike.
  Log::Error("[CACHE] Cached event with replay_id ({}) is corrupted.\n{}", replayId, json);
  SetAsideCorrupt(KeyOf(replayId), json);
  return std::nullopt;
}

void EventCache::SaveList() {
  const std::scoped_lock lock(_mutex);
  kestoEventLookupDataHandler.Get().EventLookup = _eventLookupString;
  kestoEventLookupDataHandler.Save();
}

void EventCache::WriteChanges() {
  const std::scoped_lock lock(_mutex);
  if (!std::exchange(_hasChanges, false)) return;
  for (const std::string& replayId : std::exchange(_unwritten, {})) {
    Prefs().SetString(KeyOf(replayId), ToJson(_pendingAnalyticsEvents.at(replayId)));
  }
  for (const auto& [name, replayId, wasWritten] : std::exchange(_confirmed, {})) {
    Log::Info("Analytics event removed from queue. {}({})", name, replayId);
    if (wasWritten && !Prefs().Has(KeyOf(replayId))) {
      Log::Warning("Event with replay_id ({}) is already deleted.", replayId);
    }
    Prefs().Delete(KeyOf(replayId));
  }
  // The list goes last, so it does not name a new event before its record is set. SaveList locks
  // _mutex again, which therefore has to be recursive.
  SaveList();
}

bool EventCache::Insert(const AnalyticsEvent& event) {
  if (!_pendingAnalyticsEvents.try_emplace(event.replay_id, event).second) return false;
  _eventLookupString.append(event.replay_id).push_back(',');
  return true;
}

bool EventCache::Erase(const std::string& replayId) {
  if (_pendingAnalyticsEvents.erase(replayId) == 0) return false;
  // The leading comma keeps a short id from matching the tail of a longer one: to remove a from
  // "xa,a," the search finds ",a," at 2 and erases two characters from 3, which leaves "xa,". The
  // first id has no comma before it and is matched by starts_with. Ids must not contain commas.
  const std::string entry = replayId + ',';
  _eventLookupString.erase(
      _eventLookupString.starts_with(entry) ? 0 : _eventLookupString.find(',' + entry) + 1, entry.size());
  return true;
}

// Callers hold _mutex. Nothing is written until WriteChanges finds the flag.
void EventCache::MarkChanged() { _hasChanges = true; }

}  // namespace kesto
