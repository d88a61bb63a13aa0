#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace kesto {

class Clock;

// A started routine and what it waits for.
struct RoutineTask {
  std::optional<Routine> root;         // Empty once it has ended.
  std::vector<Routine::Handle> stack;  // The root, then the routines being awaited.
  std::weak_ptr<const void> owner;
  std::optional<Wait::Kind> wait;
  int64_t waitingSinceFrame = 0;
  int64_t dueUs = 0;
  std::function<bool()> condition;
  bool keepsRhythm = false;  // It was woken by its timer, so its next wait counts from when that was due.
  bool executing = false, stopped = false;

  bool IsAlive() const { return !stopped && !owner.expired(); }
  void Stop();
};

// Resumes the run's routines, oldest first, at the three points of the frame where they can wake.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}

  RoutineHandle Start(const Referable& owner, Routine routine);
  void Suspend(RoutineTask& task, const Wait& wait);
  void SetNextCondition(std::function<bool()> condition) { _nextCondition = std::move(condition); }

  void BeginFixedStep() { _inFixedStep = true; }
  void ResumeTimed();
  void EndFixedStep() { _inFixedStep = false; }
  void ResumePerFrame();
  void ResumeAtEndOfFrame();
  void StopAll();

 private:
  bool IsDueThisFrame(RoutineTask& task) const;
  static void Resume(RoutineTask& task);

  const Clock& _clock;
  std::vector<std::shared_ptr<RoutineTask>> _tasks;
  std::function<bool()> _nextCondition;
  bool _inFixedStep = false;
};

RoutineScheduler& Routines();

}  // namespace kesto
