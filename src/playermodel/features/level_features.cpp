/*
 * Computes level and playtime features from the stored attempts, with the sessions supplying the
 * installation time. The features walk the attempts through one helper that passes on only those
 * with all three details, which is why the code behind it reads details without checking. Counts
 * choose attempts by state, durations add up active time, and the windowed features choose
 * attempts by their start relative to the installation. Averages divide by the number of distinct
 * levels reached, which is kept at 1 or more.
 */
#include <algorithm>
#include <cmath>

#include <morvo/morvo_types.h>

#include "core/host/sdk.h"
#include "engine/runtime/clock.h"
#include "history/collection_container.h"
#include "playermodel/features/ml_features.h"

namespace kesto {
namespace {

// The helpers below dereference these details unchecked, so an attempt must pass this test first.
bool IsWhole(const CollectionEntry& attempt) {
  return attempt.GetDetail<LevelDetail>() && attempt.GetDetail<TimeDetail>() &&
         attempt.GetDetail<IdentifierDetail>();
}

// The whole attempts, oldest first, walked in place: the features do so some twenty times over. Not a
// std::views::filter, which the clang-tidy of Debian 12 cannot read.
template <class Visit>
void ForEachAttempt(Visit&& visit) {
  for (const CollectionEntry& attempt : Sdk().MLManager().LevelCollectionContainer().Collection().Entries()) {
    if (IsWhole(attempt)) visit(attempt);
  }
}

const auto& Sessions() { return Sdk().MLManager().SessionCollectionContainer().Collection().Entries(); }

LevelState StateOf(const CollectionEntry& attempt) { return attempt.GetDetail<LevelDetail>()->LevelState; }

float PlaytimeOf(const CollectionEntry& attempt) {
  return static_cast<float>(attempt.GetDetail<TimeDetail>()->GetActiveDuration());
}

template <class Counted>
int CountAttempts(Counted counted) {
  int count = 0;
  ForEachAttempt([&](const CollectionEntry& attempt) { count += counted(StateOf(attempt)) ? 1 : 0; });
  return count;
}

int CountInState(LevelState state) {
  return CountAttempts([state](LevelState other) { return other == state; });
}

}  // namespace

float MLFeaturesMVP::ScoreUpto() {
  const MLConfig config = MLConfiguration();
  // Also the case with the default configuration, whose zeros would otherwise lead to a division
  // by zero.
  if (config.stdDevLevelDuration == 0) return 0;
  const float deviation =
      AvgLevelDurationUpto() - static_cast<float>(config.avgLevelDurationAllUsersPerLevel);
  // An average of 90,000 ms against a usual 60,000 with a deviation of 15,000 scores 2; an average
  // of 150,000 would be 6 and is cut to 3.
  return std::clamp(deviation / static_cast<float>(config.stdDevLevelDuration), -3.f, 3.f);
}

int MLFeaturesMVP::LevelsAttemptedUpto() {
  // Leaves out the fresh entry that waits at the end of the history for the next attempt.
  const auto begun = [](LevelState state) { return state != LevelState::NotStarted; };
  return CountAttempts(begun);
}

int MLFeaturesMVP::LevelsFailedUpto() { return CountInState(LevelState::Failed); }

int MLFeaturesMVP::LevelsCompletedUpto() { return CountInState(LevelState::Success); }

int MLFeaturesMVP::LevelsUnknownUpto() { return CountInState(LevelState::Unknown); }

int MLFeaturesMVP::LevelsChurnedUpto() { return CountInState(LevelState::Churned); }

int MLFeaturesMVP::LevelsReachedUpto() {
  std::vector<int> levels;
  ForEachAttempt([&](const CollectionEntry& attempt) {
    // Failed, churned and running attempts do count as reaching their level.
    if (StateOf(attempt) == LevelState::NotStarted || StateOf(attempt) == LevelState::Unknown) return;
    levels.push_back(static_cast<int>(attempt.GetDetail<IdentifierDetail>()->EntryID));
  });
  // std::unique drops only neighbouring duplicates, so the IDs are sorted first: 3, 1, 3 becomes
  // 1, 3, 3 and counts as 2.
  std::ranges::sort(levels);
  return std::max(1, static_cast<int>(std::unique(levels.begin(), levels.end()) - levels.begin()));
}

float MLFeaturesMVP::LevelTimeDifferenceUpto() {
  // Multiplied in 64 bits, because 1,000 levels of 3,000,000 ms exceed the range of a 32-bit int.
  const int64_t usual = int64_t{LevelsCompletedUpto()} * MLConfiguration().avgLevelDurationAllUsersPerLevel;
  return LevelDurationUpto() - static_cast<float>(usual);
}

float MLFeaturesMVP::LevelDurationUpto() {
  float sum = 0;
  ForEachAttempt([&](const CollectionEntry& attempt) { sum += PlaytimeOf(attempt); });
  return sum;
}

// Per distinct level, not per attempt: three attempts of 20,000 ms at one level give 60,000.
float MLFeaturesMVP::AvgLevelDurationUpto() {
  return LevelDurationUpto() / static_cast<float>(LevelsReachedUpto());
}

float MLFeaturesMVP::AvgDailyLevelsUpto() {
  const auto reached = static_cast<float>(LevelsReachedUpto());
  for (const CollectionEntry& session : Sessions()) {
    const auto* timer = session.GetDetail<TimeDetail>();
    if (!timer || !timer->IsStarted()) continue;
    const float days = static_cast<float>(Time().UnixMs() - timer->StartedAt()) / static_cast<float>(kDay);
    // The first started session decides. Twelve levels after 2.6 days are divided by 3 and give 4;
    // on the first day the divisor is 1.
    return reached / std::max(1.f, std::nearbyint(days));  // Halves go to the even day.
  }
  // No session has started yet, so half the levels reached stands in for a daily rate.
  return reached * 0.5f;
}

int64_t MLFeaturesMVP::GetInstallationTime() {
  for (const CollectionEntry& session : Sessions()) {
    if (const auto* timer = session.GetDetail<TimeDetail>()) {
      // Settled by the first session that has a timer, even an unstarted one; later sessions are
      // not consulted.
      return timer->IsStarted() ? timer->StartedAt() : Time().UnixMs();
    }
  }
  return Time().UnixMs();
}

std::vector<const CollectionEntry*> MLFeaturesMVP::LevelEntriesWithinTimeFrame(int from, int to) {
  const int64_t installation = GetInstallationTime();
  std::vector<const CollectionEntry*> within;
  ForEachAttempt([&](const CollectionEntry& attempt) {
    const TimeDetail& timer = *attempt.GetDetail<TimeDetail>();
    const int64_t since = timer.StartedAt() - installation;
    // The end is excluded so that adjoining windows share no attempt: one that starts exactly an
    // hour after installation belongs to the second window only. Attempts from before the
    // installation time have a negative offset and match no window that begins at 0.
    if (timer.IsStarted() && since >= from && since < to) within.push_back(&attempt);
  });
  return within;
}

// An attempt counts with its full playtime in the window where it started, even if it ran on past
// the end.
float MLFeaturesMVP::PlaytimeWithin(int from, int to) {
  float sum = 0;
  for (const CollectionEntry* attempt : LevelEntriesWithinTimeFrame(from, to)) sum += PlaytimeOf(*attempt);
  return sum;
}

int MLFeaturesMVP::AttemptedLevelsWithin(int from, int to) {
  return static_cast<int>(LevelEntriesWithinTimeFrame(from, to).size());
}

int MLFeaturesMVP::CompletedLevelsWithin(int from, int to) {
  const auto won = [](const CollectionEntry* attempt) { return StateOf(*attempt) == LevelState::Success; };
  return static_cast<int>(std::ranges::count_if(LevelEntriesWithinTimeFrame(from, to), won));
}

float MLFeaturesMVP::H1_Playtime() {
  // Needed because late attempts can run over: 40 minutes plus 30 begun at minute 50 make 70,
  // which is cut to 60.
  return std::clamp(PlaytimeWithin(0, kHour), 0.f, static_cast<float>(kHour));
}

}  // namespace kesto
