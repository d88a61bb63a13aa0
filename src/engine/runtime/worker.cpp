/*
 * Runs posted tasks one at a time on a thread that the first Post starts. Posting, draining and
 * stopping share one mutex and one condition variable, so each change wakes all waiters and each
 * rechecks its own condition.
 */
#include "engine/runtime/worker.h"

#include "engine/runtime/application.h"

namespace kesto {

Worker::Worker() {
  if (IsAppRunning()) App().Stopping.Add(this, &Worker::Stop);
}

Worker::~Worker() { Stop(); }

void Worker::Post(std::function<void()> task) {
  std::unique_lock lock(_mutex);
  if (_stopped) {
    // Unlocked first, so that the task may itself call Post.
    lock.unlock();
    Guarded(task);
    return;
  }
  _tasks.push_back(std::move(task));
  if (!_thread.joinable()) _thread = std::thread(&Worker::Loop, this);
  _changed.notify_all();
}

void Worker::Drain() {
  std::unique_lock lock(_mutex);
  // A task must not call this on its own worker: it counts as busy until it returns, so the wait
  // would never end.
  _changed.wait(lock, [&] { return _tasks.empty() && !_busy; });
}

void Worker::Loop() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [&] { return _stopped || !_tasks.empty(); });
    if (_tasks.empty()) return;
    std::function<void()> task = std::move(_tasks.front());
    _tasks.pop_front();
    _busy = true;
    lock.unlock();
    Guarded(task);
    // Destroys what the task captured outside the lock, and before Drain can return.
    task = nullptr;
    lock.lock();
    _busy = false;
    _changed.notify_all();
  }
}

void Worker::Stop() {
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _tasks.empty() && !_busy; });
    // Set under the same lock that saw the queue empty, so no task can slip in between.
    _stopped = true;
    _changed.notify_all();
  }
  if (_thread.joinable()) _thread.join();
}

}  // namespace kesto
