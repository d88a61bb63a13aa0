// Routines: work that spans frames, written as a coroutine. Main thread only.
//
//   Routine Door::Close() {
//     co_await Seconds(1);
//     co_await Until([&] { return !_blocked; });
//     co_await Swing();  // Another routine, run to its end.
//   }
//   StartRoutine(Close());
//
// Take parameters by value, and do not write a routine as a capturing lambda: neither a reference's
// target nor the captures live as long as the routine does.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace kesto {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };
  Kind kind = Kind::NextFrame;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

namespace detail {
void SetWaitCondition(std::function<bool()> condition);
}

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
// After late update: of this frame if that is still to come, otherwise of the next.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Game time. Ends on a fixed step, and what is left over counts towards the next such wait, so a loop
// keeps its rate at any frame rate. Zero or less waits for the next frame.
inline Wait Seconds(double seconds) { return seconds > 0 ? Wait{Wait::Kind::Seconds, seconds} : NextFrame(); }
// Time that neither the time scale nor a pause holds up.
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// Asks once a frame, first in the next frame.
template <class F>
Wait Until(F&& condition) {
  // GCC 12 destroys a closure made inside a co_await expression twice.
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                "Capture by reference: a routine's variables outlive its waits");
  detail::SetWaitCondition(std::forward<F>(condition));
  return {Wait::Kind::Condition};
}

// A started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

  std::weak_ptr<RoutineTask> _task;
};

// Runs the routine at once up to its first wait. It ends with its owner; an exception ends it and is logged.
// A behaviour uses its own StartRoutine, which also ends when the object is deactivated.
RoutineHandle RunRoutine(const Referable& owner, Routine routine);
// Calls back after game time or real time, unless the owner has been destroyed.
RoutineHandle CallAfter(const Referable& owner, double seconds, std::function<void()> callback);
RoutineHandle CallAfterRealTime(const Referable& owner, double seconds, std::function<void()> callback);

}  // namespace kesto
