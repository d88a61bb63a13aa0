/*
 * Runs the service behind a loopback HTTPS server, where a request passes through Answer and
 * Dispatch to the Thrift processor. Answer holds the mutex while it dispatches, so calls reach the
 * service one at a time and a change of fault falls between them. SetFault also wakes a hanging
 * call, which Stop relies on to shut the server down.
 */
#include "services/backend/backend_stand_in.h"

#include <thrift/transport/TBufferTransports.h>

#include "engine/runtime/application.h"
#include "engine/runtime/device.h"
#include "services/backend/binary_protocol.h"
#include "services/backend/morvo_service.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

LoopbackHttpsServer::Reply Dispatch(const std::shared_ptr<MorvoService>& service,
                                    const std::string& message) {
  using apache::thrift::transport::TMemoryBuffer;
  const auto input = std::make_shared<TMemoryBuffer>(), output = std::make_shared<TMemoryBuffer>();
  input->write(BytesOf(message), message.size());
  try {
    if (morvo::MorvoProcessor(service).process(MakeBinaryProtocol(input), MakeBinaryProtocol(output),
                                               nullptr)) {
      return {.body = output->getBufferAsString()};
    }
  } catch (const apache::thrift::TException& error) {
    return {.status = 400, .body = error.what()};
  }
  return {.status = 400};
}

}  // namespace

// The server is made last, since it listens at once and its handler uses the members before it.
// Its domain and certificate exist only then, so they are filled in afterwards.
BackendStandIn::BackendStandIn(bool enableDebugPanel)
    : _access{.apiKey = RandomToken()},
      _service(std::make_shared<MorvoService>(_access.apiKey, enableDebugPanel)),
      _server(std::make_unique<LoopbackHttpsServer>(
          [this](const auto& request) { return Answer(request.body); })) {
  _access.domain = _server->Domain();
  _access.trustedCertificates = _server->CertificatePem();
  App().Stopping.Add(this, &BackendStandIn::Stop);
}

BackendStandIn::~BackendStandIn() { Stop(); }

// Runs at the application's stop and again in the destructor, where the second reset does nothing.
// The fault changes first because the server's destructor waits for running handlers, and a
// hanging one would never return.
void BackendStandIn::Stop() {
  SetFault(Fault::ServerError);
  _server.reset();
}

LoopbackHttpsServer::Reply BackendStandIn::Answer(const std::string& message) {
  std::unique_lock lock(_mutex);
  ++_callCount;
  if (!ThisDevice().IsOnline()) return {.status = 503};
  switch (_fault) {
    case Fault::Hang:
      // Waiting releases the lock, so SetFault can take it to end the hang.
      _faultChanged.wait(lock, [this] { return _fault != Fault::Hang; });
      return {.status = 504};
    case Fault::ServerError:
      return {.status = 500};
    case Fault::Garbage:
      return {.body = "<html>Please sign in to this network</html>"};
    case Fault::AnswerAsCall: {
      // A normal reply starts with the bytes 80 01 00 02; the 2 for a reply becomes the 1 of a
      // call.
      LoopbackHttpsServer::Reply reply = Dispatch(_service, message);
      // The last byte of a versioned header is the message type.
      if (reply.status == 200 && reply.body.size() > 3) reply.body[3] = apache::thrift::protocol::T_CALL;
      return reply;
    }
    // Decline and InvalidCredentials come here too, as SetFault has already set the service's
    // flags for them.
    default:
      return Dispatch(_service, message);
  }
}

void BackendStandIn::SetFault(Fault fault) {
  const std::scoped_lock lock(_mutex);
  _fault = fault;
  _service->declines = fault == Fault::Decline;
  _service->refusesCredentials = fault == Fault::InvalidCredentials;
  _faultChanged.notify_all();
}

bool BackendStandIn::IsHanging() const {
  const std::scoped_lock lock(_mutex);
  return _fault == Fault::Hang;
}

void BackendStandIn::ExpireSessions() {
  const std::scoped_lock lock(_mutex);
  _service->ExpireSessions();
}

void BackendStandIn::EditLoginReplies(std::function<void(LoginResponse&)> edit) {
  const std::scoped_lock lock(_mutex);
  _service->editLoginReply = std::move(edit);
}

int BackendStandIn::CallCount() const {
  const std::scoped_lock lock(_mutex);
  return _callCount;
}

void BackendStandIn::FlushJournal() { _service->FlushJournal(); }

}  // namespace kesto
