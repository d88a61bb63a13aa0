#pragma once

#include <chrono>
#include <limits>

namespace kesto {

// When one of the client's threads may look at its queue: every 100 ms by the run's clock. While frames
// come, a frame gives the turn, so that no turn falls between two requests of one frame; while none come, the
// thread takes its turns on its own. Its owner calls it under the owner's lock.
class Turns {
 public:
  // The longest a thread waits before it asks Take again.
  static constexpr std::chrono::milliseconds kInterval{100};

  // At a frame. True when the thread should wake for its turn, which it may when it has work.
  bool OnFrame(bool hasWork);
  bool IsDue() const;
  // Whether a frame has given the turn that the thread has not yet taken.
  bool Given() const { return _given; }
  // In the thread, after each wait: whether it has the turn now, which then counts as taken.
  bool Take();

 private:
  // The first turn is due at once.
  double _lastTurn = -std::numeric_limits<double>::infinity(), _lastFrame = 0;
  bool _given = false;
};

}  // namespace kesto
