/*
 * Supplies what differs between the kinds of request: the remote call, the wording of its error
 * lines, the values to hide in them and the report to KestoPlatformClient. The base class's
 * SendRequest runs Call, which blocks on the client's future where there is one, so a remote
 * failure surfaces there as an exception. The completion callback follows once the status is
 * stored. A login leaves its response with KestoPlatformClient, where later analytics batches pick
 * up the session.
 */
#include "platform/client/request_handlers.h"

#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/kesto_platform_utils.h"
#include "platform/console.h"
#include "platform/protocol/morvo_client.h"

namespace kesto {

bool OpenTransportRequestHandler::Call(std::stop_token cancellation) {
  // Failure has to arrive as an exception, since any normal return counts as success.
  Client().OpenTransport(std::move(cancellation));
  Console::WriteLine("Open Transport Request Success");
  return true;
}

void OpenTransportRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
  const bool success = status == RequestStatus::SuccessCompleted;
  Console::WriteLine("{}", success ? "Platform Core Initialized" : "Platform Core Initialization failed.");
  Console::WriteLine("OnRequestCompletedCallback is called with {}", BoolText(success));
  KestoPlatformClient::OnOpenTransportCompleted(success);
}

LoginRequestHandler::LoginRequestHandler(LoginRequest request)
    : RequestHandler("LoginRequestHandler"), _request(std::move(request)) {}

void LoginRequestHandler::SendRequest(std::stop_token stop) {
  // The flag is shared by all logins, and exchange lets just one of several simultaneous attempts
  // through. The others return with their status still ReadyToSend and without a completion
  // callback, so they do not clear the flag of the one being sent.
  if (waitingForLogin->exchange(true)) {
    Console::WriteLine("[LOGIN] Another login attempt in progress, skipping.");
    return;
  }
  RequestHandler::SendRequest(std::move(stop));
}

bool LoginRequestHandler::Call(std::stop_token cancellation) {
  Console::WriteLine("[LOGIN] Attempting Login.");
  // The response is stored before Call returns, so it is in place when the success status and
  // OnLoginRequestCompleted follow.
  KestoPlatformClient::SetLoginResponse(Client().loginAsync(_request, std::move(cancellation)).get());
  Console::WriteLine("[LOGIN] Successful login.");
  return true;
}

std::string LoginRequestHandler::RefusalLine(const MorvoError& error) const {
  return "[LOGIN] Login Failed with MorvoError: " + RequestHandler::RefusalLine(error);
}

std::string LoginRequestHandler::FailureLine(const std::exception& error) const {
  return fmt::format("[LOGIN] Login Failed with unknown error. Exception: {}", error.what());
}

std::vector<std::string> LoginRequestHandler::Secrets() const {
  // Fields left empty do no harm here, as Hidden skips them.
  return {_request.apiKey, _request.kestoUserID, _request.authToken, _request.deviceToken};
}

// The flag is cleared before the client hears of the end, so a login sent in reaction to it is not
// skipped.
void LoginRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
  *waitingForLogin = false;
  KestoPlatformClient::OnLoginRequestCompleted(status);
}

TrackAnalyticsEventsRequestHandler::TrackAnalyticsEventsRequestHandler(std::vector<AnalyticsEvent> events)
    : RequestHandler("TrackAnalyticsEventsRequestHandler"), AnalyticsEvents(std::move(events)) {
  RequestType = kRequestType;
}

bool TrackAnalyticsEventsRequestHandler::Call(std::stop_token cancellation) {
  Console::WriteLine("[TrackAnalyticsEvent Result] Sending analytics event request with {} events.",
                     AnalyticsEvents.size());
  // Read anew for each attempt, so a batch that failed on an expired session goes out with the
  // next login's session.
  const auto login = KestoPlatformClient::LoginResponse();
  // Outcome turns this into FailedUnknown, which makes the analytics queue keep the batch and back
  // off.
  if (!login) throw std::logic_error("There is no session yet");
  // Stored before the call, so that Secrets can hide it if the call's error quotes it.
  _sessionId = login->sessionID;
  const bool taken = Client().trackEventsAsync(_sessionId, AnalyticsEvents, std::move(cancellation)).get();
  Console::WriteLine("Track Request {}", taken ? "Success" : "Failed");
  return taken;
}

std::string TrackAnalyticsEventsRequestHandler::RefusalLine(const MorvoError& error) const {
  return "Track Failed with " + RequestHandler::RefusalLine(error);
}

std::string TrackAnalyticsEventsRequestHandler::FailureLine(const std::exception& error) const {
  // The message appears twice: "closed" from a type Foo gives "Exception: closed, ToString: Foo:
  // closed".
  return fmt::format(
      "[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: {0}, ToString: {1}: {0}", error.what(),
      TypeName(typeid(error)));
}

void TrackAnalyticsEventsRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
  // Spares building the text of every event when nobody reads the console.
  if (!Console::IsRedirected()) return;
  std::string events;
  // Runs after each attempt, so a batch that needs three sends is listed three times. Reading the
  // events without the queue's lock works because the batch still counts as being sent.
  for (const AnalyticsEvent& event : AnalyticsEvents) {
    events += "\n[TrackAnalyticsEvent Result] " + KestoPlatformUtils::ToPrettyString(event);
  }
  Console::WriteLine("[TrackAnalyticsEvent Result] [{}]{}",
                     status == RequestStatus::SuccessCompleted ? "SUCCESS" : "FAIL", events);
}

// Both views must outlive the request; the two subclasses pass literals.
DataAccessRequestHandler::DataAccessRequestHandler(std::string_view className, std::string_view action,
                                                   std::string sessionId, DataAccessInput input)
    : RequestHandler(className),
      _sessionId(std::move(sessionId)),
      _dataAccessInput(std::move(input)),
      _action(action) {}

bool DataAccessRequestHandler::Call(std::stop_token cancellation) {
  Console::WriteLine("Sending data {} request.", _action);
  // An answer that is not ok becomes FailedUnknown, while an exception from Ask goes on to
  // Outcome.
  return Ask(std::move(cancellation)).ok;
}

std::string DataAccessRequestHandler::RefusalLine(const MorvoError& error) const {
  // Replaces the base class's wording: for a download it reads "Data download request failed
  // with", then the code's name and the backend's message.
  return fmt::format("Data {} request failed with {} - {}.", _action, morvo::to_string(error.code),
                     error.msg);
}

std::string DataAccessRequestHandler::FailureLine(const std::exception& error) const {
  return fmt::format("Data {} request failed. Exception: {}", _action, error.what());
}

DataDownloadRequestHandler::DataDownloadRequestHandler(std::string sessionId, DataAccessInput input)
    : DataAccessRequestHandler("DataDownloadRequestHandler", "download", std::move(sessionId),
                               std::move(input)) {}

DataAccessResponse DataDownloadRequestHandler::Ask(std::stop_token cancellation) {
  // Waits on the sending thread and rethrows what the call threw, which RefusalLine or FailureLine
  // then words.
  return Client().dataDownloadRequestAsync(_sessionId, _dataAccessInput, std::move(cancellation)).get();
}

void DataDownloadRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
  // The client learns only whether it worked; the reason stays in the status and the error lines.
  KestoPlatformClient::OnDataDownloadRequestCompleted(status == RequestStatus::SuccessCompleted);
}

DataRemovalRequestHandler::DataRemovalRequestHandler(std::string sessionId, DataAccessInput input)
    : DataAccessRequestHandler("DataRemovalRequestHandler", "removal", std::move(sessionId),
                               std::move(input)) {}

DataAccessResponse DataRemovalRequestHandler::Ask(std::stop_token cancellation) {
  // Uses the session given at construction, so sending the same request again after a new login
  // would still carry the old one.
  return Client().dataRemovalRequestAsync(_sessionId, _dataAccessInput, std::move(cancellation)).get();
}

void DataRemovalRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
  KestoPlatformClient::OnDataRemovalRequestCompleted(status == RequestStatus::SuccessCompleted);
}

}  // namespace kesto
