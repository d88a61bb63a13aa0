#pragma once

#include "playermodel/containers/timed_container.h"

namespace kesto {

// One entry per play session. Once a session has ended, the last entry is a fresh one for the next.
// Events that come out of order are absorbed. Times are server times.
class SessionContainer final : public TimedContainer {
 public:
  std::string_view ContainerKey() const override { return "session-container"; }

  // Starts it now, and closes a session that never received its end.
  void StartSession(int64_t sessionID, int64_t time);
  void PauseSession(int64_t sessionID, int64_t time);
  void ContinueSession(int64_t sessionID, int64_t time);
  void EndSession(int64_t sessionID, int64_t time);

  // When the application last lost focus.
  static int64_t LastChurnTime();
  // Writes every session to the log.
  void Verbose();

 private:
  void AddDetails(CollectionEntry& entry) const override;
  // The current entry, started at `time` if its start was missed.
  CollectionEntry& StartedEntry(int64_t time);
};

}  // namespace kesto
