/*
 * Carries one backend call from start to reported completion and turns whatever happens into a
 * RequestStatus. SendRequest starts a watcher thread for the time limit, lets Outcome run the
 * subclass's Call on the sending thread, joins the watcher, stores the status and then runs the
 * completion callback. The stop token of the caller, CancelRequest and the time limit all cancel
 * through the stop source of the current send. Error text passes through Hidden on its way to the
 * console or the log.
 */
#include "platform/client/request_handler.h"

#include <condition_variable>

#include <morvo/morvo_types.h>
#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/container.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/console.h"
#include "platform/protocol/kesto_http_transport.h"
#include "platform/protocol/text_form.h"
#include "services/backend/backend_access.h"

namespace kesto {
namespace {

using apache::thrift::TApplicationException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

// By status.
constexpr std::string_view kStatusLines[] = {
    "is ready to be sent at",
    "is waiting for answer at",
    "is completed successfully at",
    "is timed out at",
    "is failed with invalid data at",
    "is failed for unknown reason at",
    "is failed because session was expired",
};

// The analytics queue acts on this choice: it drops a batch with invalid data, holds one with an
// expired session until the next login, and retries an unknown failure after a back-off.
RequestStatus StatusOf(const MorvoError& error) {
  switch (error.code) {
    case morvo::ErrorCode::InvalidSession:
      return RequestStatus::FailedSessionExpired;
    case morvo::ErrorCode::InvalidCredentials:
    case morvo::ErrorCode::InvalidSDKAPIKey:
      return RequestStatus::FailedInvalidData;
    default:
      return RequestStatus::FailedUnknown;
  }
}

// Tells a server that refused the call from one that was never reached, and a reply that makes no sense
// from both.
std::string Reason(const std::exception& error) {
  if (const auto* refusal = dynamic_cast<const HttpStatusError*>(&error)) {
    const std::string& explanation = refusal->Explanation();
    // Status 503 with the explanation "busy" ends in "HTTP status 503: busy"; without an
    // explanation the colon goes too.
    return fmt::format("The backend refused the call with HTTP status {}{}{}", refusal->Status(),
                       explanation.empty() ? "" : ": ", explanation);
  }
  if (dynamic_cast<const TTransportException*>(&error)) {
    return fmt::format("The backend cannot be reached: {}", error.what());
  }
  if (dynamic_cast<const TProtocolException*>(&error)) {
    return fmt::format("The backend's reply cannot be read: {}", error.what());
  }
  if (const auto* exception = dynamic_cast<const TApplicationException*>(&error)) {
    switch (exception->getType()) {
      case TApplicationException::WRONG_METHOD_NAME:
      case TApplicationException::BAD_SEQUENCE_ID:
      case TApplicationException::INVALID_MESSAGE_TYPE:
      case TApplicationException::MISSING_RESULT:
        return fmt::format("The backend's reply does not answer the call: {}", error.what());
      default:
        return fmt::format("The backend failed the call: {}", error.what());
    }
  }
  return fmt::format("The call failed: {}", error.what());
}

}  // namespace

// The class name is kept as a view, so it must outlive the request; the subclasses pass literals.
// It is set before the body runs, because the status line written there already uses it.
RequestHandler::RequestHandler(std::string_view className) : RequestId(NewGuid()), _className(className) {
  SetRequestStatus(RequestStatus::ReadyToSend);
}

std::string RequestHandler::ToString() const { return std::string("kesto::").append(_className); }

MorvoClient& RequestHandler::Client() { return KestoPlatformClient::MorvoClient(); }

void RequestHandler::SetRequestStatus(RequestStatus status) {
  WriteStatusLine(status);
  if (status == RequestStatus::FailedTimeOut) CancelRequest();
  _status = status;
}

void RequestHandler::CancelRequest() {
  Console::WriteLine("Request Cancelled");
  const std::scoped_lock lock(_cancellationMutex);
  // Callbacks on the token run here, on the calling thread and under the lock, so they must not
  // call CancelRequest. Before the first send the source has no stop state and this does nothing.
  _cancellationTokenSource.request_stop();
}

void RequestHandler::SendRequest(std::stop_token stop) {
  // A stop source cannot be reset. A retried request needs a new one, or its call would start out
  // cancelled by the previous attempt.
  std::stop_source cancellation;
  {
    const std::scoped_lock lock(_cancellationMutex);
    _cancellationTokenSource = cancellation;
  }
  // If the stop has already been requested, this runs at once and the call gets a cancelled token.
  const std::stop_callback passOn(stop, [&] { cancellation.request_stop(); });

  std::jthread watcher = StartTimeout(Service<BackendAccess>().requestTimeoutMs);
  const RequestStatus outcome = Outcome(cancellation.get_token());
  // Requests the watcher's stop and joins it, so it cannot write FailedTimeOut over the outcome
  // below.
  watcher = {};
  SetRequestStatus(outcome);
  OnRequestCompletedCallback(outcome);
}

std::jthread RequestHandler::StartTimeout(int milliseconds) {
  // Set before the watcher exists, or a very short limit could have its FailedTimeOut overwritten
  // by this.
  SetRequestStatus(RequestStatus::WaitingForAnswer);
  return std::jthread([this, milliseconds](std::stop_token answered) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up does not end the wait; the time limit or
    // the answer does.
    std::condition_variable_any().wait_for(lock, answered, std::chrono::milliseconds(milliseconds),
                                           [] { return false; });
    // The send joins this thread before it writes its outcome, which therefore stands.
    if (!answered.stop_requested()) SetRequestStatus(RequestStatus::FailedTimeOut);
  });
}

RequestStatus RequestHandler::Outcome(std::stop_token cancellation) {
  try {
    // A call that returns false without throwing fails with no error line from here.
    return Call(std::move(cancellation)) ? RequestStatus::SuccessCompleted : RequestStatus::FailedUnknown;
  } catch (const MorvoError& error) {
    WriteErrorLine(RefusalLine(error));
    return StatusOf(error);
  } catch (const std::exception& error) {
    // The console reaches the log only in debug mode, and why a call failed must be plain in every build.
    // A cancellation is no fault of the connection or of the backend.
    if (!cancellation.stop_requested()) Log::Warning("[KESTO-PLATFORM] {}", Hidden(Reason(error)));
    WriteErrorLine(FailureLine(error));
    return RequestStatus::FailedUnknown;
  }
}

std::string RequestHandler::RefusalLine(const MorvoError& error) const { return TextForm(error); }

void RequestHandler::WriteStatusLine(RequestStatus status) const {
  if (!Console::IsRedirected()) return;
  // The status is the index into kStatusLines, so a new status needs its line at the same
  // position.
  Console::WriteLine("{} {}: {}", ToString(), kStatusLines[static_cast<int>(status)],
                     KestoPlatformClient::ServerTime());
}

void RequestHandler::WriteErrorLine(const std::string& line) const {
  // The text goes in as an argument, because braces in a backend message would be read as format
  // fields.
  if (Console::IsRedirected()) Console::WriteLine("{}", Hidden(line));
}

std::string RequestHandler::Hidden(std::string line) const {
  for (const std::string& secret : Secrets()) {
    // An empty string is found at every position and would never move the search on.
    if (secret.empty()) continue;
    for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + secret.size())) {
      // The length is kept, so the search can go on behind the stars: "id abc!" with the secret
      // "abc" becomes "id ***!".
      line.replace(at, secret.size(), secret.size(), '*');
    }
  }
  return line;
}

}  // namespace kesto
