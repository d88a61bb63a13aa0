/*
 * Collects analytics events into batches and sends them from a thread of its own, the oldest batch
 * first. Add fills batches under the queue's lock, while Run loops through TakeNext, SendRequest
 * and Settle, which drops the head or leaves it in place for another attempt. _sending marks the
 * batch whose events the thread reads without the lock, so Add leaves that one alone. A send needs
 * an open session, an elapsed back-off and a turn.
 */
#include "platform/client/queue_executor.h"

#include "engine/base/log.h"
#include "engine/runtime/clock.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/request_handlers.h"
#include "platform/console.h"

namespace kesto {
size_t EncodedSize(const AnalyticsEvent& event) {
  // Every field header, length and number at its widest.
  constexpr size_t kFixed = 64, kPerEntry = 8;
  // A name of 5 bytes, no replay_id and one entry "level" = "12" give 64 + 5 + 0 + 8 + 5 + 2 = 84.
  size_t size = kFixed + event.name.size() + event.replay_id.size();
  for (const auto& [key, value] : event.data) size += kPerEntry + key.size() + value.size();
  return size;
}

QueueExecutor::Batches QueueExecutor::Add(std::vector<AnalyticsEvent>& events, size_t batchSize) {
  batchSize = std::min<size_t>(batchSize, kMaxContainerEntries);
  const std::scoped_lock lock(_requestQueue.mutex);
  auto& requests = _requestQueue.requests;
  auto next = events.begin();
  const auto topUp = [&](size_t index) {
    if (requests[index] == _sending) return;
    auto& batch = static_cast<TrackAnalyticsEventsRequestHandler&>(*requests[index]).AnalyticsEvents;
    size_t bytes = 0;
    for (const AnalyticsEvent& event : batch) bytes += EncodedSize(event);
    // An empty batch takes its first event whatever the size. Otherwise an event above
    // kMaxBatchBytes would fit nowhere and the loop in Add would not end.
    while (next != events.end() && batch.size() < batchSize &&
           (batch.empty() || bytes + EncodedSize(*next) <= kMaxBatchBytes)) {
      bytes += EncodedSize(*next);
      batch.push_back(std::move(*next++));
    }
  };

  // The batches before _firstWithRoom were full at the old size and may have room at the new one,
  // so the search starts again at the head.
  if (std::exchange(_batchSize, batchSize) != batchSize) _firstWithRoom = 0;
  // The head may have been passed over while it was being sent.
  if (!requests.empty()) topUp(0);
  Batches added;
  while (next != events.end()) {
    if (_firstWithRoom == requests.size()) {
      added.push_back(std::make_shared<TrackAnalyticsEventsRequestHandler>(std::vector<AnalyticsEvent>()));
      requests.push_back(added.back());
    }
    topUp(_firstWithRoom);
    // Events left over mean that this batch is full. With a size of 10, an empty queue and 25
    // small events, batches 0 and 1 take 10 each and batch 2 takes 5; the index stays at 2, where
    // the next Add goes on.
    if (next != events.end()) ++_firstWithRoom;
  }
  events.clear();
  return added;
}

void QueueExecutor::Wake() {
  const std::scoped_lock lock(_requestQueue.mutex);
  if (_turns.OnFrame(CanSend())) _requestQueue.changed.notify_all();
}

void QueueExecutor::OnSessionOpened() {
  const std::scoped_lock lock(_requestQueue.mutex);
  // The batch that found the last session expired waits out its back-off from here.
  if (!_hasSession.exchange(true) && _failedQueueExecutionAttempts > 0) BeginBackOff();
}

void QueueExecutor::Start(std::stop_token stop) {
  {
    const std::scoped_lock lock(_requestQueue.mutex);
    if (std::exchange(_running, true)) return;
  }
  // The assignment first joins a thread that an exception ended earlier.
  _queueExecutionTask = std::jthread([this, stop] { Run(stop); });
  Console::WriteLine("Queue Execution Started.");
}

void QueueExecutor::Join() {
  _queueExecutionTask = {};
  _hasSession = false;
}

bool QueueExecutor::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
  Wake();
  std::unique_lock lock(_requestQueue.mutex);
  // Batches that wait for a session or for the back-off count as idle, since IsDue is false for
  // them.
  return _requestQueue.changed.wait_until(
      lock, deadline, [this] { return !_running || (!_sending && !_turns.Given() && !IsDue()); });
}

bool QueueExecutor::CanSend() const {
  return _hasSession && !_requestQueue.requests.empty() && Time().Real() >= _backOffEnd;
}

bool QueueExecutor::IsDue() const { return CanSend() && _turns.IsDue(); }

void QueueExecutor::BeginBackOff() {
  // Needs at least one counted failure, or the shift would be negative. Failure 1 waits 1 << 0 = 1
  // second, failure 3 waits 4, and failure 5 and later ones wait 16.
  _backOffEnd = Time().Real() + (1 << std::min(_failedQueueExecutionAttempts - 1, 4));
}

void QueueExecutor::Run(std::stop_token stop) {
  try {
    while (const auto batch = TakeNext(stop)) {
      batch->SendRequest(stop);
      // A send that was cut short by closing is no failure to report.
      if (batch->Status() == RequestStatus::SuccessCompleted || !stop.stop_requested()) Settle(*batch);
    }
  } catch (const std::exception& error) {
    Log::Error("The backend client's analytics queue ended until the next login: {}", error.what());
  }
  const std::scoped_lock lock(_requestQueue.mutex);
  _running = false;
  _sending = nullptr;
  _requestQueue.changed.notify_all();
}

std::shared_ptr<RequestHandler> QueueExecutor::TakeNext(std::stop_token stop) {
  std::unique_lock lock(_requestQueue.mutex);
  // From here Add may top up the last batch again if it is still queued.
  _sending = nullptr;
  _requestQueue.changed.notify_all();
  do {
    _requestQueue.changed.wait_for(lock, stop, Turns::kInterval, [this] { return _turns.Given(); });
    if (stop.stop_requested()) return nullptr;
  } while (!_turns.Take() || !CanSend());
  _sending = _requestQueue.requests.front();
  return _sending;
}

void QueueExecutor::Settle(RequestHandler& batch) {
  switch (batch.Status()) {
    case RequestStatus::SuccessCompleted:
      Console::WriteLine("Request Completed Successfully");
      // The batch leaves the queue before the listeners hear of it. If one throws and ends this
      // thread, the next thread does not send the batch again.
      DropHead(/*delivered=*/true);
      KestoPlatformClient::RequestSucceededEvent->Raise(batch);
      break;
    case RequestStatus::FailedInvalidData:
      Console::WriteLine("Request Failed Due To Invalid Data");
      DropHead(/*delivered=*/false);
      KestoPlatformClient::RequestFailedEvent->Raise(batch);
      break;
    case RequestStatus::FailedTimeOut:
      Console::WriteLine("Request Time out");
      Retry(batch);
      break;
    case RequestStatus::FailedSessionExpired:
      Console::WriteLine("Request Failed Due To Expired Session");
      // CanSend now stays false until OnSessionOpened.
      _hasSession = false;
      CountFailure();
      Retry(batch);
      break;
    default:
      Console::WriteLine("Request Failed Due To Unknown Error");
      CountFailure();
      Retry(batch);
  }
}

void QueueExecutor::DropHead(bool delivered) {
  const std::scoped_lock lock(_requestQueue.mutex);
  _requestQueue.requests.pop_front();
  // The batches have moved up by one, so index 2 becomes 1 and still names the same batch.
  if (_firstWithRoom > 0) --_firstWithRoom;
  // A batch dropped for invalid data leaves the count as it is.
  if (delivered) _failedQueueExecutionAttempts = 0;
}

void QueueExecutor::CountFailure() {
  const std::scoped_lock lock(_requestQueue.mutex);
  ++_failedQueueExecutionAttempts;
  BeginBackOff();
}

void QueueExecutor::Retry(RequestHandler& batch) {
  KestoPlatformClient::RequestFailedEvent->Raise(batch);
  // Comes after the event, so listeners still see why the send failed.
  batch.SetRequestStatus(RequestStatus::ReadyToSend);
}

}  // namespace kesto
