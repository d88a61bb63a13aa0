/*
 * Runs routines as tasks, each holding a stack of coroutines and the one thing it waits for. Start
 * runs a new routine straight to its first wait, Suspend notes that wait in the task, and the
 * three loops wake the tasks whose wait is over by calling Resume. An ended task keeps its place
 * in the list until the end of the frame, so these loops can go by index.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

// At least one, so that a loop of waits always gets somewhere; at most decades, so that it fits.
int64_t Microseconds(double seconds) {
  // 0.25 gives 250000. Zero, negative values and NaN fail the comparison and give 1.
  return seconds > 1e-6 ? std::llround(std::min(seconds, 1e9) * 1e6) : 1;
}

}  // namespace

void RoutineTask::Stop() {
  stopped = true;
  // A coroutine must not be destroyed while it runs. Resume calls Stop again once it has returned.
  if (executing) return;
  condition = nullptr;
  root.reset();
}

RoutineHandle RoutineScheduler::Start(const Referable& owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>();
  task->owner = owner.Lifetime();
  routine._handle.promise().task = task.get();
  task->stack.push_back(routine._handle);
  task->root.emplace(std::move(routine));
  // Listed before it runs, so that routines it starts itself come after it.
  _tasks.push_back(task);
  if (task->IsAlive()) Resume(*task);
  return RoutineHandle(task);
}

void RoutineScheduler::Suspend(RoutineTask& task, const Wait& wait) {
  task.wait = wait.kind;
  task.waitingSinceFrame = _clock.FrameCount();
  if (wait.kind == Wait::Kind::Seconds) {
    // A wait that follows a timer's wake counts from the old due time. With steps of 20000, a wait
    // of 0.03 s due at 30000 wakes at 40000, and the next is due at 60000, not 70000.
    if (!task.keepsRhythm) task.dueUs = _inFixedStep ? _clock._fixedUs : _clock._nowUs;
    task.dueUs += Microseconds(wait.seconds);
  } else if (wait.kind == Wait::Kind::RealSeconds) {
    task.dueUs = _clock.RealUs() + Microseconds(wait.seconds);
  } else if (wait.kind == Wait::Kind::Condition) {
    task.condition = std::move(_nextCondition);
  }
  task.keepsRhythm = false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.wait.reset();
  task.executing = true;
  std::exception_ptr failure;
  while (!task.wait && task.IsAlive()) {
    // A copy, as the stack may change while the coroutine runs.
    const Routine::Handle innermost = task.stack.back();
    innermost.resume();
    if (!innermost.done()) continue;
    task.stack.pop_back();
    if (task.stack.empty()) {
      // Taken out before Stop destroys the root and its promise, and rethrown only when the task
      // is in order again.
      failure = innermost.promise().failure;
      task.stopped = true;
    }
  }
  task.executing = false;
  if (!task.IsAlive()) task.Stop();
  if (failure) Guarded([&] { std::rethrow_exception(failure); });
}

// The loops below go by index: a routine that runs may start others.

void RoutineScheduler::ResumeTimed() {
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    RoutineTask& task = *_tasks[i];
    // May wake a task several times in one step: with waits of 0.005 s and a step that ends at
    // 20000, it runs for 5000, 10000, 15000 and 20000.
    while (task.wait == Wait::Kind::Seconds && task.dueUs <= _clock._fixedUs && task.IsAlive()) {
      task.keepsRhythm = true;
      Resume(task);
    }
  }
}

bool RoutineScheduler::IsDueThisFrame(RoutineTask& task) const {
  // A wait begun in this frame cannot end in it, or a loop of NextFrame waits could run twice per
  // frame.
  if (task.waitingSinceFrame == _clock.FrameCount() || !task.IsAlive()) return false;
  if (task.wait == Wait::Kind::RealSeconds) return task.dueUs <= _clock.RealUs();
  if (task.wait != Wait::Kind::Condition) return task.wait == Wait::Kind::NextFrame;

  bool holds = false;
  // Makes a Stop from within the condition set only the flag, so that the function is not
  // destroyed during its own call.
  task.executing = true;
  try {
    holds = task.condition();
  } catch (...) {
    ReportCurrentException();
    task.stopped = true;
  }
  task.executing = false;
  return holds;
}

void RoutineScheduler::ResumePerFrame() {
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    if (RoutineTask& task = *_tasks[i]; IsDueThisFrame(task)) Resume(task);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    RoutineTask& task = *_tasks[i];
    if (task.wait == Wait::Kind::EndOfFrame) Resume(task);
    // Also releases tasks whose owner has gone while they waited.
    if (!task.IsAlive()) task.Stop();
  }
  std::erase_if(_tasks, [](const auto& task) { return !task->root; });
}

void RoutineScheduler::StopAll() {
  // The list is emptied first, so nothing that a routine's destruction sets off can change the
  // list being walked.
  for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

}  // namespace kesto
