#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/ml_data_detail.h"

namespace kesto {

enum class StepType { PAUSE, CONTINUE, TO_ONLINE, TO_OFFLINE };

struct TimeFrame {
  int64_t Start, End;

  // Whether one starts strictly inside the other. Frames with the same start do not intersect.
  bool Intersect(const TimeFrame& other) const {
    return (Start < other.Start && other.Start < End) || (other.Start < Start && Start < other.End);
  }
};

// When a session, level attempt or ad ran, was paused and was offline. "Now" is the server time, and
// durations are milliseconds. Stamps that run backwards are kept, and can make a duration negative.
class TimeDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-time-detail";
  TimeDetail() : MLDataDetail(DefaultDetailTag) {}

  int64_t StartedAt() const { return _startedAt; }
  int64_t FinishedAt() const { return _finishedAt; }
  const std::vector<int64_t>& PausedAt() const { return _pausedAt; }
  const std::vector<int64_t>& ContinuedAt() const { return _continuedAt; }

  bool IsStarted() const { return _startedAt > 0; }
  bool IsStopped() const { return _finishedAt > 0 && _finishedAt >= _startedAt; }
  bool IsRunning() const { return IsStarted() && !IsStopped(); }
  // Logs how it came to its answer.
  bool IsPaused() const;

  void Start();
  void StartAt(int64_t startedAt);
  void Stop();
  void StopAt(int64_t finishedAt) { _finishedAt = finishedAt; }
  // A pause and a continue less than 100 ms apart cancel each other. Repeating either does nothing.
  void Pause();
  void PauseAt(int64_t time);
  void Continue();
  void ContinueAt(int64_t time);
  // Stamps the device's connectivity if it has changed.
  void UpdateOnlineStatus();

  // Up to now while unfinished. The total is the online, the offline and the inactive (paused) time.
  int64_t GetTotalDuration() const;
  int64_t GetOnlineDuration() const { return GetDuration(true); }
  int64_t GetOfflineDuration() const { return GetDuration(false); }
  int64_t GetActiveDuration() const { return GetDuration(std::nullopt); }
  int64_t GetInactiveDuration() const { return GetTotalDuration() - GetActiveDuration(); }

  // Whether it ran, unpaused, at some moment of the window. An unfinished one runs up to the device's time.
  bool ActiveIn(int64_t startFrom, int duration) const;

  void Describe(auto& fields) {
    DescribeOwner(fields);
    fields("_startedAt", _startedAt);
    fields("_finishedAt", _finishedAt);
    fields("_pausedAt", _pausedAt);
    fields("_continuedAt", _continuedAt);
    fields("_onlineAt", _onlineAt);
    fields("_offlineAt", _offlineAt);
  }

 private:
  struct SmallestTimeEntry {
    int index;
    int64_t result;
    StepType stepType() const { return static_cast<StepType>(index); }
  };

  // The unpaused time spent online, offline or, without a status, either way.
  int64_t GetDuration(std::optional<bool> forOnlineStatus) const;
  static SmallestTimeEntry GetNextStep(const std::array<int64_t, 4>& values);

  int64_t _startedAt = kTimeNotSet, _finishedAt = kTimeNotSet;
  std::vector<int64_t> _pausedAt, _continuedAt, _onlineAt, _offlineAt;
};

}  // namespace kesto
