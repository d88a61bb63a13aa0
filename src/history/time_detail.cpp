/*
 * Records starts, pauses and changes of connectivity as stamps, and derives durations and activity
 * by replaying them. Pause and continue share Enter, which compares the last stamps of the two
 * lists and so expects calls in time order. GetDuration merges the four lists into one sequence of
 * steps and sums the stretches that match.
 */
#include "history/time_detail.h"

#include <cstdlib>
#include <limits>
#include <span>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/device.h"
#include "platform/client/kesto_platform_client.h"

namespace kesto {
namespace {

using Stamps = std::vector<int64_t>;

constexpr int64_t kCancelWindowMs = 100;
constexpr int kMaxSweepSteps = 999;

int64_t Now() { return KestoPlatformClient::ServerTime(); }

int64_t Last(const Stamps& stamps) { return stamps.empty() ? kTimeNotSet : stamps.back(); }

// Whether, of two opposite states, the first was entered last.
bool IsLatest(const Stamps& state, const Stamps& opposite) {
  return Last(state) != kTimeNotSet && Last(state) >= Last(opposite);
}

void Enter(Stamps& state, Stamps& opposite, int64_t time) {
  if (IsLatest(state, opposite)) return;
  // Paused at 5000 and continued at 5060, the 60 ms are below the window: the pause is removed and
  // no continue is added. Continued at 5100, both stamps stay.
  if (std::abs(time - Last(opposite)) >= kCancelWindowMs) {
    state.push_back(time);
  } else if (!opposite.empty()) {
    opposite.pop_back();
  }
}

}  // namespace

bool TimeDetail::IsPaused() const {
  if (!IsRunning()) {
    Log::Info("[MLVerbose] session is not running so it is not paused.");
    return false;
  }
  if (_pausedAt.empty()) {
    Log::Info("[MLVerbose] There are no pause entries");
    return false;
  }
  const int64_t lastActive = _continuedAt.empty() ? _startedAt : _continuedAt.back();
  const bool paused = lastActive < _pausedAt.back();
  Log::Info("[MLVerbose] last pause: {} | last active: {} | paused: {} ", _pausedAt.back(), lastActive,
            BoolText(paused));
  return paused;
}

void TimeDetail::Start() { StartAt(Now()); }

void TimeDetail::StartAt(int64_t startedAt) {
  _startedAt = startedAt;
  // GetDuration takes the time before the first connectivity stamp as online, so an offline start
  // has to be stamped here.
  UpdateOnlineStatus();
}

void TimeDetail::Stop() { StopAt(Now()); }

void TimeDetail::Pause() { PauseAt(Now()); }

void TimeDetail::PauseAt(int64_t time) { Enter(_pausedAt, _continuedAt, time); }

void TimeDetail::Continue() { ContinueAt(Now()); }

void TimeDetail::ContinueAt(int64_t time) { Enter(_continuedAt, _pausedAt, time); }

void TimeDetail::UpdateOnlineStatus() {
  const bool online = ThisDevice().IsOnline();
  Stamps& state = online ? _onlineAt : _offlineAt;
  if (!IsLatest(state, online ? _offlineAt : _onlineAt)) state.push_back(Now());
}

int64_t TimeDetail::GetTotalDuration() const {
  if (_startedAt == kTimeNotSet) return 0;
  return (_finishedAt == kTimeNotSet ? Now() : _finishedAt) - _startedAt;
}

// Walks the four lists of stamps in time order.
int64_t TimeDetail::GetDuration(std::optional<bool> forOnlineStatus) const {
  const int64_t total = GetTotalDuration();
  if (total == 0) return 0;

  const int64_t end = _startedAt + total;
  std::array<std::span<const int64_t>, 4> ahead = {_pausedAt, _continuedAt, _onlineAt, _offlineAt};
  const auto next = [&](size_t list) { return ahead[list].empty() ? end : ahead[list].front(); };

  int64_t sum = 0, cursor = _startedAt;
  bool running = true, online = true;
  for (int i = 0; i < kMaxSweepSteps; ++i) {
    const SmallestTimeEntry step = GetNextStep({next(0), next(1), next(2), next(3)});
    // The stretch up to the step belongs to the state before it, so it is added before the switch.
    // Started at 1000, paused at 4000, continued at 6000 and finished at 10000: 3000 + 4000 = 7000
    // active.
    if (running && forOnlineStatus.value_or(online) == online) sum += step.result - cursor;
    cursor = step.result;
    // Has to come before the list is advanced: at the end the step may stem from an empty list,
    // which subspan(1) must not touch.
    if (cursor >= end) break;

    switch (step.stepType()) {
      case StepType::PAUSE:
        running = false;
        break;
      case StepType::CONTINUE:
        running = true;
        break;
      case StepType::TO_ONLINE:
        online = true;
        break;
      case StepType::TO_OFFLINE:
        online = false;
        break;
    }
    ahead[step.index] = ahead[step.index].subspan(1);
  }
  return sum;
}

// The index doubles as the StepType, so the enum and the order of the lists in GetDuration have to
// agree. On equal times the lower index goes first: a pause before a continue.
TimeDetail::SmallestTimeEntry TimeDetail::GetNextStep(const std::array<int64_t, 4>& values) {
  SmallestTimeEntry smallest{-1, std::numeric_limits<int64_t>::max()};
  for (int i = 0; i < std::ssize(values); ++i) {
    if (values[i] < smallest.result) smallest = {i, values[i]};
  }
  return smallest;
}

bool TimeDetail::ActiveIn(int64_t startFrom, int duration) const {
  const TimeFrame window{startFrom, startFrom + duration};
  const bool finished = _finishedAt > 0;
  // The fresh entry that waits for the next session must not count as active since the dawn of time.
  if (!IsStarted() || (finished && _finishedAt < window.Start) || window.End < _startedAt) return false;

  const int64_t end = finished ? _finishedAt : Time().UnixMs();
  for (size_t i = 0; i <= _continuedAt.size(); ++i) {
    // Stretch i runs from continue i-1, or the start, to pause i, or the end. Started at 10,
    // paused at 20, continued at 30 and finished at 50 gives 10 to 20 and 30 to 50.
    const TimeFrame active{i == 0 ? _startedAt : _continuedAt[i - 1],
                           i < _pausedAt.size() ? _pausedAt[i] : end};
    if (window.Intersect(active)) return true;
  }
  return false;
}

}  // namespace kesto
