/*
 * Turns the start, pause, continue and end of play sessions into timer stamps on the last entry of
 * the history. The session ID is written at the start and not compared later, so the other events
 * act on the last entry whatever ID they carry. Pause, continue and end share a helper that first
 * starts a timer whose start was missed. The time of the last focus loss comes from the tracking
 * data, not from the entries.
 */
#include "playermodel/containers/session_container.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/log.h"

namespace kesto {
namespace {

void LogStamps(std::string_view title, const std::vector<int64_t>& stamps) {
  Log::Info("[MLVerbose] - {} At: ", title);
  for (const int64_t stamp : stamps) Log::Info("[MLVerbose] - {} -", KestoExtensions::DateText(stamp));
}

}  // namespace

void SessionContainer::AddDetails(CollectionEntry& entry) const {
  entry.AddDetail(IdentifierDetail());
  entry.AddDetail(TimeDetail());
}

void SessionContainer::StartSession(int64_t sessionID, int64_t /*time*/) {
  CollectionEntry* entry = &CurrentEntry();
  // A used timer means the session before got no proper end. One with a finish but no start takes
  // the finish as its start: finished at 900, it becomes a session from 900 to 900.
  if (TimeDetail& timer = *entry->GetDetail<TimeDetail>(); timer.IsStarted() || timer.IsStopped()) {
    if (!timer.IsStarted()) timer.StartAt(timer.FinishedAt());
    if (!timer.IsStopped()) timer.Stop();
    entry->SaveDetails();
    // A pointer, because the start below must go to the new entry and a reference could not be
    // moved to it.
    entry = &AppendEntry();
  }
  entry->GetDetail<TimeDetail>()->Start();
  entry->GetDetail<IdentifierDetail>()->EntryID = sessionID;
  Store(*entry);
}

void SessionContainer::PauseSession(int64_t /*sessionID*/, int64_t time) {
  Log::Info("[ML] trying to pause a session.");
  CollectionEntry& entry = StartedEntry(time);
  TimeDetail& timer = *entry.GetDetail<TimeDetail>();
  // A second pause changes nothing, so the time of the first one stands.
  if (timer.IsStopped() || timer.IsPaused()) return;
  timer.PauseAt(time);
  Store(entry);
  Log::Info("[ML] successfully paused a session.");
}

void SessionContainer::ContinueSession(int64_t /*sessionID*/, int64_t time) {
  Log::Info("[ML] trying to continue a session.");
  CollectionEntry& entry = StartedEntry(time);
  TimeDetail& timer = *entry.GetDetail<TimeDetail>();
  // If the start was missed too, the helper has already started and stored the entry at this time,
  // and there is no pause to end.
  if (timer.IsStopped() || !timer.IsPaused()) return;
  timer.ContinueAt(time);
  Store(entry);
  Log::Info("[ML] successfully continued a session.");
}

void SessionContainer::EndSession(int64_t /*sessionID*/, int64_t time) {
  CollectionEntry& entry = StartedEntry(time);
  // With a missed start, both stamps are `time`, which records a session of no length.
  entry.GetDetail<TimeDetail>()->StopAt(time);
  AppendEntry();
  Store(entry);
}

CollectionEntry& SessionContainer::StartedEntry(int64_t time) {
  CollectionEntry& entry = CurrentEntry();
  if (TimeDetail& timer = *entry.GetDetail<TimeDetail>(); !timer.IsStarted()) {
    timer.StartAt(time);
    // Stored at once, since pausing or continuing may return without storing.
    Store(entry);
  }
  return entry;
}

int64_t SessionContainer::LastChurnTime() {
  return Sdk().DataManager().GetTracking().Data().LastFocusLostTime();
}

void SessionContainer::Verbose() {
  for (const CollectionEntry& entry : Collection().Entries()) {
    const auto* timer = entry.GetDetail<TimeDetail>();
    if (!timer) continue;
    Log::Info("[MLVerbose] - SessionCard -");
    Log::Info("[MLVerbose] - Started At: {} -", KestoExtensions::DateText(timer->StartedAt()));
    Log::Info("[MLVerbose] - Finished At: {} -", KestoExtensions::DateText(timer->FinishedAt()));
    LogStamps("Paused", timer->PausedAt());
    LogStamps("Continued", timer->ContinuedAt());
  }
}

}  // namespace kesto
