#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/client/request_status.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

class MorvoClient;

// One call to the backend: its inputs and its status. It sends itself on the thread that asks, within a
// time limit, and turns every outcome into a status. The kinds are in request_handlers.h.
class RequestHandler {
 public:
  using RequestStatus = kesto::RequestStatus;

  // A request of no kind, as restored from text: there is nothing to call, so sending it fails.
  RequestHandler() : RequestHandler("RequestHandler") {}
  virtual ~RequestHandler() = default;

  // "TrackAnalyticsEvent" for an analytics batch, otherwise empty.
  std::string RequestType;
  std::string RequestId;

  // These three from any thread.
  RequestStatus Status() const { return _status; }
  void SetRequestStatus(RequestStatus status);
  void CancelRequest();

  // Returns when the call has ended and its completion is reported. `stop` cancels it.
  virtual void SendRequest(std::stop_token stop);

  // The class's full name.
  std::string ToString() const;

 protected:
  explicit RequestHandler(std::string_view className);

  static MorvoClient& Client();
  // Makes the remote call and answers whether the backend accepted it. May throw anything.
  virtual bool Call(std::stop_token /*cancellation*/) { return false; }
  // The console lines for a call that the backend refused, and for one that failed in any other way.
  virtual std::string RefusalLine(const MorvoError& error) const;
  virtual std::string FailureLine(const std::exception& error) const { return error.what(); }
  // What the call sent that must stay out of those lines, should the backend quote it.
  virtual std::vector<std::string> Secrets() const { return {}; }
  // Once at the end of every send, whatever happened.
  virtual void OnRequestCompletedCallback(RequestStatus /*status*/) {}

 private:
  // The watcher stops when it is destroyed.
  [[nodiscard]] std::jthread StartTimeout(int milliseconds);
  RequestStatus Outcome(std::stop_token cancellation);
  void WriteStatusLine(RequestStatus status) const;
  void WriteErrorLine(const std::string& line) const;
  // The line with every secret starred out.
  std::string Hidden(std::string line) const;

  std::string_view _className;
  std::atomic<RequestStatus> _status = RequestStatus::ReadyToSend;
  std::mutex _cancellationMutex;
  std::stop_source _cancellationTokenSource{std::nostopstate};  // Of the current send.
};

}  // namespace kesto
