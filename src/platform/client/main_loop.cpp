/*
 * Sends queued requests one after another on a thread of its own. Callers add requests and signal
 * under the queue's lock; SendNext waits there, sends the head with the lock released and raises
 * the client's success or failure event. Run repeats this until the stop or an exception, whose
 * text Failure then returns.
 */
#include "platform/client/main_loop.h"

#include "engine/base/log.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/console.h"

namespace kesto {

void MainLoop::Start(std::stop_token stop) {
  // SendNext takes this lock first, so the new thread starts its work with _running and its own
  // handle already set.
  const std::scoped_lock lock(_mainRequestQueue.mutex);
  _running = true;
  _mainRequestHandler = std::jthread([this, stop] { Run(stop); });
}

void MainLoop::Enqueue(std::shared_ptr<RequestHandler> request) {
  const std::scoped_lock lock(_mainRequestQueue.mutex);
  _mainRequestQueue.requests.push_back(std::move(request));
  _mainRequestQueue.changed.notify_all();
}

std::optional<std::string> MainLoop::Failure() const {
  const std::scoped_lock lock(_mainRequestQueue.mutex);
  return _failure;
}

void MainLoop::Wake() {
  const std::scoped_lock lock(_mainRequestQueue.mutex);
  if (_turns.OnFrame(!_mainRequestQueue.requests.empty())) _mainRequestQueue.changed.notify_all();
}

bool MainLoop::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
  Wake();
  std::unique_lock lock(_mainRequestQueue.mutex);
  return _mainRequestQueue.changed.wait_until(lock, deadline, [this] {
    // A listener that throws ends the loop with _sending still true, so _running has to be enough
    // to end this wait.
    return !_running ||
           (!_sending && !_turns.Given() && (_mainRequestQueue.requests.empty() || !_turns.IsDue()));
  });
}

void MainLoop::Run(std::stop_token stop) {
  std::optional<std::string> failure;
  try {
    while (SendNext(stop)) continue;
    Console::WriteLine("Main Loop Canceled!");
    Console::WriteLine("Main Loop Halted!");
  } catch (const std::exception& error) {
    Log::Error("The backend client's main loop ended: {}", error.what());
    failure = error.what();
  }
  const std::scoped_lock lock(_mainRequestQueue.mutex);
  _running = false;
  _failure = std::move(failure);
  _mainRequestQueue.changed.notify_all();
}

bool MainLoop::SendNext(std::stop_token stop) {
  std::unique_lock lock(_mainRequestQueue.mutex);
  do {
    _mainRequestQueue.changed.wait_for(lock, stop, Turns::kInterval, [this] { return _turns.Given(); });
    if (stop.stop_requested()) return false;
  } while (!_turns.Take() || _mainRequestQueue.requests.empty());
  // The request stays at the head while it is sent. Enqueue adds at the back, so pop_front below
  // removes this same one.
  const auto request = _mainRequestQueue.requests.front();
  _sending = true;
  lock.unlock();

  request->SendRequest(stop);
  // A skipped login is still ReadyToSend and raises neither event.
  if (request->Status() == RequestStatus::SuccessCompleted) {
    KestoPlatformClient::RequestSucceededEvent->Raise(*request);
  } else if (request->Status() != RequestStatus::ReadyToSend && !stop.stop_requested()) {
    KestoPlatformClient::RequestFailedEvent->Raise(*request);
  }

  lock.lock();
  _mainRequestQueue.requests.pop_front();
  _sending = false;
  _mainRequestQueue.changed.notify_all();
  return true;
}

}  // namespace kesto
