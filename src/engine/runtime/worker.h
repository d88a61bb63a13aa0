#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/ref.h"

namespace kesto {

// A background thread that runs tasks in order. It finishes them and stops when the application stops,
// before any scene object or service is destroyed; a task posted after that runs on the caller's thread.
// Declare it as its owner's last member. An exception from a task is logged.
class Worker : public Referable {
 public:
  Worker();
  ~Worker() override;

  // From any thread.
  void Post(std::function<void()> task);
  // Blocks until everything posted so far has run.
  void Drain();

 private:
  void Loop();
  void Stop();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _tasks;
  bool _busy = false, _stopped = false;
  std::thread _thread;
};

}  // namespace kesto
