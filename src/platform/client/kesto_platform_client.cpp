/*
 * Holds the client's state for a run and routes requests to its two threads. Logins, transport
 * openings and data requests go to the main loop, and analytics events go to the executor, which
 * starts only after a successful login. Request handlers report back through the private methods,
 * which store the login reply, release data requests that were waiting for a session, and raise
 * the events that LoginFlow and others listen to. One stop source ends both threads, and the
 * backend client has to outlive them.
 */
#include "platform/client/kesto_platform_client.h"

#include <fmt/chrono.h>

#include "engine/base/unix_time.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "platform/client/kesto_platform_utils.h"
#include "platform/client/main_loop.h"
#include "platform/client/queue_executor.h"
#include "platform/client/request_handlers.h"
#include "platform/console.h"
#include "platform/protocol/kesto_http_transport.h"
#include "platform/protocol/morvo_client.h"
#include "services/backend/backend_access.h"

namespace kesto {
namespace {

struct ClientState {
  std::atomic<int> batchSize = 10;
  // Device time minus server time, in milliseconds.
  std::atomic<int64_t> deltaTimeWithServer = 0;
  // One for both threads, since either may be waiting for the other's call to end.
  std::stop_source stop;
  // Made before the threads start, and destroyed after they are joined.
  std::unique_ptr<MorvoClient> morvoClient;

  // Guards the reply and the waiting list together, so that a data request either sees the reply
  // or is in the list when SetLoginResponse empties it.
  std::mutex replyMutex;
  std::shared_ptr<const LoginResponse> loginResponse;
  // Each takes the session id.
  std::vector<std::function<void(const std::string&)>> awaitingSession;

  // Makes looking for a request of a kind and queueing one a single step.
  std::mutex enqueueMutex;
  QueueExecutor executor;
  MainLoop mainLoop;

  // Runs before the members are destroyed, so the two loops, which are declared last and therefore
  // go first, find the stop already requested.
  ~ClientState() { stop.request_stop(); }
};

RunLocal<ClientState> client;

std::string Endpoint(const std::string& domain, EnvironmentMode environment) {
  // The sandbox prefix is joined to the domain by a hyphen, so it alters the first label of the
  // host name and adds no level.
  return fmt::format("https://{}{}/rpc", environment == EnvironmentMode::Sandbox ? "sandbox-" : "", domain);
}

template <class Kind, class... Args>
void EnqueueUnlessQueued(const Args&... args) {
  const std::scoped_lock lock(client->enqueueMutex);
  // The new arguments are dropped with the call: a second login does not replace the request that
  // is already queued.
  if (KestoPlatformUtils::HasElementOfType<Kind>(client->mainLoop.Queue())) return;
  client->mainLoop.Enqueue(std::make_shared<Kind>(args...));
}

template <class Kind>
void RequestDataAccess(const std::string& email, const std::string& phone) {
  DataAccessInput input;
  input.__set_email(email);
  input.__set_phone(phone);
  // Captures the input by value, because it may run long after this call has returned, on the
  // thread that delivers the login reply.
  auto enqueue = [input](const std::string& sessionId) {
    client->mainLoop.Enqueue(std::make_shared<Kind>(sessionId, input));
  };

  std::unique_lock lock(client->replyMutex);
  const auto login = client->loginResponse;
  if (!login) {
    client->awaitingSession.emplace_back(std::move(enqueue));
    return;
  }
  lock.unlock();
  enqueue(login->sessionID);
}

// As a time span is written: [-][d.]hh:mm:ss[.fffffff].
std::string SpanText(int64_t milliseconds) {
  // Negated as unsigned, because the lowest int64_t has no positive counterpart. For example,
  // -90'061'500 gives "-1.01:01:01.5000000": one day, an hour, a minute, a second and a half.
  const uint64_t ms = milliseconds < 0 ? -static_cast<uint64_t>(milliseconds) : milliseconds;
  std::string text = milliseconds < 0 ? "-" : "";
  if (const uint64_t days = ms / 86'400'000) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60);
  // Milliseconds fill three of the seven digits, so four zeros follow: 5 ms is written ".0050000".
  if (const uint64_t fraction = ms % 1000) text += fmt::format(".{:03}0000", fraction);
  return text;
}

void MeasureServerClock(const LoginResponse& reply) {
  // A missing or unusable time leaves the previous offset in place. The calendar check also
  // protects the formatting below, which cannot represent every value.
  if (!reply.__isset.serverTime || reply.serverTime <= 0 || !IsWithinCalendar(reply.serverTime)) return;
  client->deltaTimeWithServer = Time().UnixMs() - reply.serverTime;
  Console::WriteLine("Server Time: {:%A, %d %B %Y %H:%M:%S}", fmt::gmtime(reply.serverTime / 1000));
  Console::WriteLine("Delta Time: {}", SpanText(client->deltaTimeWithServer));
}

}  // namespace

int KestoPlatformConfig::MaxAnalyticsEventBatchCount() { return client->batchSize; }

void KestoPlatformConfig::SetMaxAnalyticsEventBatchCount(int count) {
  // Zero or less becomes 1, so that a batch can always take an event.
  client->batchSize = std::max(count, 1);
}

void KestoPlatformClient::Initialize(EnvironmentMode environment, bool debugMode) {
  // A second call changes nothing, and neither does a call after Close, because a requested stop
  // cannot be withdrawn.
  if (client->morvoClient || client->stop.stop_requested()) return;
  const auto& access = Service<BackendAccess>();
  client->morvoClient = std::make_unique<kesto::MorvoClient>(std::make_shared<KestoHttpTransport>(
      KestoHttpTransport::Options{.url = Endpoint(access.domain, environment),
                                  .trustedCertificates = access.trustedCertificates,
                                  .debugMode = debugMode}));
  // Only the main loop starts here, after the backend client it needs exists; the executor waits
  // for OnLoginRequestCompleted.
  client->mainLoop.Start(client->stop.get_token());
  App().During(Phase::Input).Add([] {
    client->mainLoop.Wake();
    client->executor.Wake();
  });
  App().Quitting.Add([] { Close(); });
}

void KestoPlatformClient::Close() {
  // True only for the first request, so Close may be called directly and again when the
  // application quits.
  if (!client->stop.request_stop()) return;
  client->mainLoop.Join();
  client->executor.Join();
  // Only after both joins, since the threads may be using it until then.
  client->morvoClient.reset();
  Console::WriteLine("Client is disconnected");
}

// With the device at 10'000 and the server at 9'400, the offset is 600, which is taken off each
// later reading.
int64_t KestoPlatformClient::ServerTime() { return Time().UnixMs() - client->deltaTimeWithServer; }

bool KestoPlatformClient::LoggedIn() { return client->executor.HasSession(); }

std::shared_ptr<const LoginResponse> KestoPlatformClient::LoginResponse() {
  const std::scoped_lock lock(client->replyMutex);
  return client->loginResponse;
}

void KestoPlatformClient::OpenTransport() {
  if (const auto failure = client->mainLoop.Failure()) {
    Console::WriteLine("[MAIN LOOP] Main Loop is not processing. (Open Transport)\n Exception: {}", *failure);
  }
  EnqueueUnlessQueued<OpenTransportRequestHandler>();
}

void KestoPlatformClient::Login(const LoginRequest& request) {
  EnqueueUnlessQueued<LoginRequestHandler>(request);
}

QueueExecutor::Batches KestoPlatformClient::TrackAnalyticsEvent(std::vector<AnalyticsEvent>& events) {
  return client->executor.Add(events, client->batchSize);
}

void KestoPlatformClient::RequestDataDownload(const std::string& email, const std::string& phone) {
  RequestDataAccess<DataDownloadRequestHandler>(email, phone);
}

void KestoPlatformClient::RequestDataRemoval(const std::string& email, const std::string& phone) {
  RequestDataAccess<DataRemovalRequestHandler>(email, phone);
}

bool KestoPlatformClient::WaitUntilIdle(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Both waits share one deadline, so together they keep to the limit. The main loop comes first
  // because a login it completes can give the executor work.
  return client->mainLoop.WaitUntilIdle(deadline) && client->executor.WaitUntilIdle(deadline);
}

MorvoClient& KestoPlatformClient::MorvoClient() {
  if (!client->morvoClient) throw std::logic_error("The backend client is not running");
  return *client->morvoClient;
}

void KestoPlatformClient::SetLoginResponse(kesto::LoginResponse response) {
  const auto reply = std::make_shared<const kesto::LoginResponse>(std::move(response));
  std::unique_lock lock(client->replyMutex);
  client->loginResponse = reply;
  const auto waiting = std::exchange(client->awaitingSession, {});
  // Released before the waiting requests are queued, so that the main loop's queue is not entered
  // with this mutex held.
  lock.unlock();
  for (const auto& enqueue : waiting) enqueue(reply->sessionID);
}

void KestoPlatformClient::OnLoginRequestCompleted(RequestStatus status) {
  if (status != RequestStatus::SuccessCompleted) {
    Console::WriteLine("Logged In Failed");
    // Silent while stopping, so that closing the client does not make LoginFlow schedule a retry.
    if (!client->stop.stop_requested()) LoginFailedEvent->Raise(status);
    return;
  }
  client->executor.OnSessionOpened();
  Console::WriteLine("Logged In Completed");
  LoginSuccessfulEvent->Raise();
  // Comes after the listeners, so the batch size and credentials from the reply are in place
  // before the first start.
  client->executor.Start(client->stop.get_token());
  MeasureServerClock(*LoginResponse());
}

void KestoPlatformClient::OnOpenTransportCompleted(bool success) {
  if (!client->stop.stop_requested()) OpenTransportCompletedEvent->Raise(success);
}

void KestoPlatformClient::OnDataDownloadRequestCompleted(bool success) {
  // Raised even while the client is stopping, unlike the failed login and the transport result.
  DataDownloadRequestCompleted->Raise(success);
}

void KestoPlatformClient::OnDataRemovalRequestCompleted(bool success) {
  DataRemovalRequestCompleted->Raise(success);
}

}  // namespace kesto
