/*
 * Keeps level attempts as history entries and lets events act on the last one. A start first
 * settles what the last entry still holds, then marks an entry as running. Finishing or churning
 * stops the timer, sets the result and appends the entry for the next attempt. Timer and state are
 * separate details of one entry, so a change to one has to keep the other in step before the entry
 * is stored.
 */
#include "playermodel/containers/level_container.h"

#include "platform/client/kesto_platform_client.h"
#include "playermodel/containers/session_container.h"

namespace kesto {
namespace {

TimeDetail& Timer(CollectionEntry& entry) { return *entry.GetDetail<TimeDetail>(); }
LevelDetail& Level(CollectionEntry& entry) { return *entry.GetDetail<LevelDetail>(); }

// A timer that was never started gets its start and stop together, so the attempt has next to no
// length. A stopped timer keeps the time it has.
void CloseNow(TimeDetail& timer) {
  if (timer.IsStopped()) return;
  if (!timer.IsStarted()) timer.Start();
  timer.Stop();
}

// An attempt can also be given up without leaving the application, by a visit to the shop.
int64_t ChurnTime(const TimeDetail& timer) {
  // A loss of focus counts only if it came after the start. With a start at 1000, a loss at 5000
  // gives 5000, while one at 400 belongs to earlier play and gives the server time instead.
  const int64_t focusLost = SessionContainer::LastChurnTime();
  return focusLost > timer.StartedAt() ? focusLost : KestoPlatformClient::ServerTime();
}

}  // namespace

void LevelContainer::AddDetails(CollectionEntry& entry) const {
  entry.AddDetail(IdentifierDetail());
  entry.AddDetail(TimeDetail());
  entry.AddDetail(LevelDetail());
}

void LevelContainer::StartLevel(int levelID) {
  if (IsCurrentLevelRunning()) ChurnAtLevel(ChurnTime(Timer(CurrentEntry())));

  // Fetched after the churn above, which appends an entry and so changes which one is last.
  CollectionEntry& last = CurrentEntry();
  // A timer that still runs here belongs to an entry whose state is not Running. That entry is
  // closed as Unknown, and the new attempt gets an entry of its own.
  const bool timerRunning = Timer(last).IsRunning();
  const bool fresh = !timerRunning && Level(last).LevelState == LevelState::NotStarted;
  CollectionEntry& entry = fresh ? last : AppendEntry();
  if (timerRunning) SanityFixFinishLevel(last);

  LevelDetail& level = Level(entry);
  level.LevelState = LevelState::Running;
  level.Retried = level.Skipped = false;
  entry.GetDetail<IdentifierDetail>()->EntryID = levelID;
  Timer(entry).Start();
  Store(entry);
}

void LevelContainer::FinishLevel(int /*levelID*/, bool success) {
  CollectionEntry& entry = CurrentEntry();
  CloseNow(Timer(entry));
  LevelState& state = Level(entry).LevelState;
  // A result that is already set, such as Churned, is not overwritten.
  if (state == LevelState::NotStarted || state == LevelState::Running) {
    state = success ? LevelState::Success : LevelState::Failed;
  }
  AppendEntry();
  // The reference still means the finished attempt, not the entry just appended.
  Store(entry);
}

void LevelContainer::ChurnAtLevel(int64_t actualChurnTime) {
  CollectionEntry& entry = CurrentEntry();
  Timer(entry).StopAt(actualChurnTime);
  Level(entry).LevelState = LevelState::Churned;
  AppendEntry();
  Store(entry);
}

void LevelContainer::SanityFixFinishLevel(CollectionEntry& entry) {
  AddDetails(entry);
  Level(entry).LevelState = LevelState::Unknown;
  CloseNow(Timer(entry));
  Store(entry);
}

void LevelContainer::RetryAtLevel() {
  CollectionEntry& entry = CurrentEntry();
  Level(entry).Retried = true;
  Store(entry);
}

void LevelContainer::SkippedLevel() {
  CollectionEntry& entry = CurrentEntry();
  Level(entry).Skipped = true;
  Store(entry);
}

void LevelContainer::PauseLevel(int64_t levelPauseTime) {
  CollectionEntry& entry = CurrentEntry();
  if (!Timer(entry).IsRunning()) return;
  Timer(entry).PauseAt(levelPauseTime);
  Store(entry);
}

void LevelContainer::ContinueLevel(int64_t levelContinueTime) {
  CollectionEntry& entry = CurrentEntry();
  if (!Timer(entry).IsRunning()) return;
  Timer(entry).ContinueAt(levelContinueTime);
  Store(entry);
}

bool LevelContainer::IsCurrentLevelRunning() {
  return Level(CurrentEntry()).LevelState == LevelState::Running;
}

}  // namespace kesto
