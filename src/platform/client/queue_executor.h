#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/client/request_queue.h"
#include "platform/client/turns.h"
#include "services/backend/binary_protocol.h"

namespace kesto {

class TrackAnalyticsEventsRequestHandler;

// What the events of one batch may take at most, which leaves room in the call for the rest of it: the
// backend refuses a larger call, and a batch that is refused each time would hold back every later one.
inline constexpr size_t kMaxBatchBytes = kMaxMessageBytes - (64 << 10);

// At least as many bytes as the event takes in a call.
size_t EncodedSize(const AnalyticsEvent& event);

// The client's thread for analytics. It sends one batch at a time, oldest first, while there is a session,
// and retries a failed one after 1, 2, 4, 8 and then 16 seconds. It sends a batch at most in each of its
// turns, a backlog too. Any thread may call it.
class QueueExecutor {
 public:
  using Batches = std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>>;

  // Tops up the waiting batches, then cuts and returns new ones, each within `batchSize` events, the
  // entries that the backend reads of a list, and kMaxBatchBytes. It does not wake the thread, so the events
  // of one frame go out together.
  Batches Add(std::vector<AnalyticsEvent>& events, size_t batchSize);
  // Called once a frame: wakes the thread if its turn has come and a batch can be sent.
  void Wake();

  bool HasSession() const { return _hasSession; }
  void OnSessionOpened();
  // Does nothing while the thread runs. `stop` ends it and cancels the batch being sent.
  void Start(std::stop_token stop);
  // After the stop, and not while Start may be called. The session ends with it.
  void Join();
  bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

 private:
  void Run(std::stop_token stop);
  std::shared_ptr<RequestHandler> TakeNext(std::stop_token stop);
  void Settle(RequestHandler& batch);
  void DropHead(bool delivered);
  void CountFailure();
  static void Retry(RequestHandler& batch);
  // These three under the queue's lock.
  bool CanSend() const;
  bool IsDue() const;
  void BeginBackOff();

  RequestQueue _requestQueue;
  std::atomic<bool> _hasSession = false;
  // Under the queue's lock.
  bool _running = false;
  std::shared_ptr<RequestHandler> _sending;  // Its events are read without the lock.
  int _failedQueueExecutionAttempts = 0;
  double _backOffEnd = 0;
  Turns _turns;
  // Offline, thousands of batches queue up. Those between the head and this index are full at this size.
  size_t _firstWithRoom = 0, _batchSize = 0;
  std::jthread _queueExecutionTask;
};

}  // namespace kesto
