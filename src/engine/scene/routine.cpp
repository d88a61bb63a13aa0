/*
 * Joins coroutines to the scheduler. A started routine has one task, whose stack holds the
 * coroutines that await one another, innermost last; handles refer to that task weakly.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace kesto {
namespace {

// The callback is taken by value, so it lives in the coroutine's frame throughout the wait.
Routine WaitThenCall(Wait wait, std::function<void()> callback) {
  co_await wait;
  if (callback) callback();
}

}  // namespace

void Routine::await_suspend(Handle caller) {
  // The awaited routine joins its caller's task, so a wait inside it suspends the whole chain.
  RoutineTask* task = caller.promise().task;
  _handle.promise().task = task;
  task->stack.push_back(_handle);
}

void Routine::await_resume() const {
  // Rethrows in the awaiting routine, which can catch the exception around its co_await.
  if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
  Routines().Suspend(*routine.promise().task, *this);
}

void detail::SetWaitCondition(std::function<bool()> condition) {
  // A Wait carries only a kind and seconds, so Until hands its condition over separately, before
  // the Suspend call it belongs to.
  Routines().SetNextCondition(std::move(condition));
}

bool RoutineHandle::IsRunning() const {
  // A default handle, or one whose task is gone, locks to null and counts as not running.
  const auto task = _task.lock();
  return task && task->IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock()) task->Stop();
}

RoutineHandle RunRoutine(const Referable& owner, Routine routine) {
  return Routines().Start(owner, std::move(routine));
}

RoutineHandle CallAfter(const Referable& owner, double seconds, std::function<void()> callback) {
  return RunRoutine(owner, WaitThenCall(Seconds(seconds), std::move(callback)));
}

RoutineHandle CallAfterRealTime(const Referable& owner, double seconds, std::function<void()> callback) {
  return RunRoutine(owner, WaitThenCall(RealSeconds(seconds), std::move(callback)));
}

}  // namespace kesto
