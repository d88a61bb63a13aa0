#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/client/request_queue.h"
#include "platform/client/turns.h"

namespace kesto {

// The client's thread for opening the transport, logins and data requests. It sends each of them once, one
// in each of its turns.
class MainLoop {
 public:
  // Both from the main thread, once. `stop` ends the loop and cancels the request being sent.
  void Start(std::stop_token stop);
  void Join() { _mainRequestHandler = {}; }

  void Enqueue(std::shared_ptr<RequestHandler> request);
  const RequestQueue& Queue() const { return _mainRequestQueue; }
  // Called once a frame: wakes the thread if its turn has come and a request waits.
  void Wake();
  // What a listener threw, if that has ended the loop.
  std::optional<std::string> Failure() const;
  bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

 private:
  void Run(std::stop_token stop);
  bool SendNext(std::stop_token stop);

  RequestQueue _mainRequestQueue;
  // These under the queue's lock.
  bool _running = false, _sending = false;
  Turns _turns;
  std::optional<std::string> _failure;
  std::jthread _mainRequestHandler;
};

}  // namespace kesto
