#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <morvo/morvo_types.h>

#include "platform/records/storable_data.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

// The analytics events that the backend has not confirmed, and their copies in the preferences: one entry
// for each, and a list of their replay ids. The changes are written together at the end of the frame, so
// that an event is stored with whatever the frame that tracked it stored.
class EventCache {
 public:
  // These four from any thread.
  // Announces the event and hands it to the client, unless it is already pending.
  void Track(AnalyticsEvent event);
  void Confirm(const std::vector<AnalyticsEvent>& events);
  std::vector<AnalyticsEvent> Pending() const;
  size_t PendingCount() const;

  // The rest on the main thread.
  StorableData<KestoEventLookup> kestoEventLookupDataHandler;
  // Lets the preferences hold the cache back on a full disk: it is only a copy for the backend, while the
  // rest of the preferences is what the player has.
  static void StoreLast();
  // Makes the events that the stored list names pending, and answers them. An unreadable one is
  // set aside.
  std::vector<AnalyticsEvent> Load();
  // For a list that could not be read: names every entry still stored, oldest first, so that Load finds
  // them. False when there are none.
  bool RecoverList();
  void SaveList();
  // Once a frame, as it ends, and before a pause or quit.
  void WriteChanges();

 private:
  struct Confirmed {
    std::string name, replayId;
    bool wasWritten;
  };

  bool Insert(const AnalyticsEvent& event);
  bool Erase(const std::string& replayId);
  void MarkChanged();
  std::optional<AnalyticsEvent> ReadEntry(const std::string& replayId);

  // Recursive, because those who hear of an event may ask what is pending.
  mutable std::recursive_mutex _mutex;
  std::unordered_map<std::string, AnalyticsEvent> _pendingAnalyticsEvents;  // By replay id.
  // The list as it is stored, oldest first. Kept up to date because building it would take too long.
  std::string _eventLookupString;
  std::vector<std::string> _unwritten;
  std::vector<Confirmed> _confirmed;
  bool _hasChanges = false;
};

}  // namespace kesto
