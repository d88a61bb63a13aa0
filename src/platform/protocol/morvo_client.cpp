/*
 * Makes each backend call a Thrift message and a checked reply, on a thread of its own. The public
 * methods copy their arguments into a task, which points a Thrift argument struct at the copies
 * and enters Call. Call holds _callMutex from the first written byte to the last one read, because
 * the transport's buffers, its stop token and the call number are shared. Waiting calls block
 * their own threads meanwhile, and the order in which they get the lock is not fixed.
 */
#include "platform/protocol/morvo_client.h"

#include <fmt/format.h>
#include <morvo/Morvo.h>

#include "platform/protocol/kesto_http_transport.h"
#include "services/backend/binary_protocol.h"

namespace kesto {
namespace {

namespace protocol = apache::thrift::protocol;
using apache::thrift::TApplicationException;

}  // namespace

MorvoClient::MorvoClient(std::shared_ptr<KestoHttpTransport> transport) : _transport(std::move(transport)) {}

// Defined ahead of its callers, because its return type is deduced from this body.
template <class Result, class Arguments>
auto MorvoClient::Call(const std::string& method, const Arguments& arguments, std::stop_token cancellation) {
  const std::scoped_lock lock(_callMutex);
  // The transport holds one token at a time, so setting it before taking the lock would replace
  // that of a running call.
  _transport->SetCancellation(std::move(cancellation));
  // A new one for each call: a reply that was nested too deeply leaves its depth count raised.
  const auto wire = MakeBinaryProtocol(_transport);
  // Raised before sending, so a failed call uses up its number: if call 3 fails, the next is 4,
  // and an answer numbered 3 is refused.
  const int32_t callNumber = ++_sequenceNumber;
  wire->writeMessageBegin(method, protocol::T_CALL, callNumber);
  arguments.write(wire.get());
  wire->writeMessageEnd();
  // Blocks until the whole reply is in memory; the reads below touch no network. A failed exchange
  // throws here.
  _transport->flush();

  std::string name;
  protocol::TMessageType type{};
  int32_t sequenceNumber = 0;
  wire->readMessageBegin(name, type, sequenceNumber);
  // Tested before the name and number, so that the server's own account of a failure reaches the
  // caller even when those do not match.
  if (type == protocol::T_EXCEPTION) {
    TApplicationException error;
    error.read(wire.get());
    throw TApplicationException(error);
  }
  // A call or a one-way message in its place carries no result, whatever its fields look like.
  if (type != protocol::T_REPLY) {
    throw TApplicationException(
        TApplicationException::INVALID_MESSAGE_TYPE,
        fmt::format("{} failed: the answer is no reply but message type {}", method, static_cast<int>(type)));
  }
  // Whatever answers some other call cannot be this one's result.
  if (name != method) {
    throw TApplicationException(TApplicationException::WRONG_METHOD_NAME,
                                fmt::format("{} failed: wrong method name {}", method, name));
  }
  if (sequenceNumber != callNumber) {
    throw TApplicationException(TApplicationException::BAD_SEQUENCE_ID,
                                fmt::format("{} failed: out of sequence response: expected {} but got {}",
                                            method, callNumber, sequenceNumber));
  }
  // The __isset flags tell which field arrived: the value, the backend's declared error or
  // neither. These calls all return a value, so neither is a failure too.
  Result result;
  result.read(wire.get());
  wire->readMessageEnd();
  // The deduced type is a value, not a reference, so moving out of the local result spares a copy.
  if (result.__isset.success) return std::move(result.success);
  if (result.__isset.err) throw MorvoError(result.err);
  throw TApplicationException(TApplicationException::MISSING_RESULT, method + " failed: unknown result");
}

// Shared by the two data requests, whose arguments have the same shape. Only the pointer to method
// is captured, so it must outlive the task, as a string literal does.
template <class Result, class Arguments>
std::future<DataAccessResponse> MorvoClient::AskAboutData(const char* method, const std::string& sessionId,
                                                          const DataAccessInput& input,
                                                          std::stop_token cancellation) {
  // Captures copies, because the caller's references may end before the task runs. The argument
  // struct holds pointers into this closure, which lives until the call is done.
  return std::async(std::launch::async, [=, this] {
    Arguments arguments;
    arguments.sessionID = &sessionId;
    arguments.params = &input;
    return Call<Result>(method, arguments, cancellation);
  });
}

// Runs on the caller's thread, unlike the calls, and waits there while one of them holds the lock.
// It throws if the token has already been stopped.
void MorvoClient::OpenTransport(std::stop_token cancellation) {
  const std::scoped_lock lock(_callMutex);
  _transport->SetCancellation(std::move(cancellation));
  _transport->open();
}

std::future<LoginResponse> MorvoClient::loginAsync(const LoginRequest& request,
                                                   std::stop_token cancellation) {
  // The policy forces a thread to start now; a deferred task would not run until someone waited
  // for it. Dropping the returned future blocks until the task ends.
  return std::async(std::launch::async, [=, this] {
    morvo::Morvo_login_pargs arguments;
    arguments.req = &request;
    return Call<morvo::Morvo_login_result>("login", arguments, cancellation);
  });
}

std::future<bool> MorvoClient::trackEventsAsync(const std::string& sessionId,
                                                const std::vector<AnalyticsEvent>& events,
                                                std::stop_token cancellation) {
  return std::async(std::launch::async, [=, this] {
    morvo::Morvo_trackEvents_pargs arguments;
    arguments.sessionID = &sessionId;
    arguments.events = &events;
    return Call<morvo::Morvo_trackEvents_result>("trackEvents", arguments, cancellation);
  });
}

std::future<DataAccessResponse> MorvoClient::dataDownloadRequestAsync(const std::string& sessionId,
                                                                      const DataAccessInput& input,
                                                                      std::stop_token cancellation) {
  return AskAboutData<morvo::Morvo_dataDownloadRequest_result, morvo::Morvo_dataDownloadRequest_pargs>(
      "dataDownloadRequest", sessionId, input, std::move(cancellation));
}

std::future<DataAccessResponse> MorvoClient::dataRemovalRequestAsync(const std::string& sessionId,
                                                                     const DataAccessInput& input,
                                                                     std::stop_token cancellation) {
  return AskAboutData<morvo::Morvo_dataRemovalRequest_result, morvo::Morvo_dataRemovalRequest_pargs>(
      "dataRemovalRequest", sessionId, input, std::move(cancellation));
}

}  // namespace kesto
