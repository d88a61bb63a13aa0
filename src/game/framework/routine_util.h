#pragma once

#include <functional>

#include "engine/runtime/clock.h"
#include "engine/scene/routine.h"

namespace kesto::tow {

// Ready-made routines, for StartRoutine.
struct RoutineUtil {
  // In game time.
  static Routine WaitAndDo(float time, std::function<void()> callback) {
    co_await Seconds(time);
    callback();
  }

  // Asks once a frame, first in the next.
  static Routine WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    co_await Until(condition);
    callback();
  }

  // Whatever the time scale. Without a delay it ends at once.
  static Routine WaitForRealTime(float delay) {
    const double end = Time().Real() + delay;
    while (Time().Real() < end) co_await NextFrame();
  }
};

}  // namespace kesto::tow
