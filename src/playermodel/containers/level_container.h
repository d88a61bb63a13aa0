#pragma once

#include "playermodel/containers/timed_container.h"

namespace kesto {

// One entry per level attempt. Once an attempt is over, the last entry is a fresh one for the next.
// Events that come out of order are absorbed. Times are server times.
class LevelContainer final : public TimedContainer {
 public:
  std::string_view ContainerKey() const override { return "level-container"; }

  // An attempt that is still running is closed as churned: when the player left the application during
  // it, or else now.
  void StartLevel(int levelID);
  // Without a start, records an attempt of no length.
  void FinishLevel(int levelID, bool success);
  void ChurnAtLevel(int64_t actualChurnTime);
  // Closes, with an unknown result, an entry whose timer and state disagree.
  void SanityFixFinishLevel(CollectionEntry& entry);

  // These two mark the last entry, even a fresh one, whose marks the next start clears.
  void RetryAtLevel();
  void SkippedLevel();

  void PauseLevel(int64_t levelPauseTime);
  void ContinueLevel(int64_t levelContinueTime);
  bool IsCurrentLevelRunning();

 private:
  void AddDetails(CollectionEntry& entry) const override;
};

}  // namespace kesto
