#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/base/ref.h"
#include "services/backend/backend_access.h"
#include "services/backend/loopback_https_server.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

class MorvoService;

// The publisher's backend, inside the process: a Thrift server over HTTPS on loopback, with a certificate
// and an API key made at start. It checks key, tokens and session, remembers its users between runs, and
// journals each event once per replay id as "backend". While the device is offline it answers 503.
// Any thread may call it.
class BackendStandIn : public Referable {
 public:
  enum class Fault {
    None,
    Hang,                // No answer until another fault is set, and then 504.
    ServerError,         // HTTP 500.
    Garbage,             // HTTP 200 with a body that is no message.
    Decline,             // A login fails with UnknownError; the other calls answer false.
    InvalidCredentials,  // Every call fails with that code.
    AnswerAsCall,        // Each answer is right but for its message type, which is that of a call.
  };

  explicit BackendStandIn(bool enableDebugPanel = false);
  ~BackendStandIn() override;

  const BackendAccess& Access() const { return _access; }

  // Holds for every call from now on.
  void SetFault(Fault fault);
  bool IsHanging() const;
  // Forgets every session, so that calls fail with InvalidSession until the next login.
  void ExpireSessions();
  // Called on the server's thread with every successful login reply, before it is sent.
  void EditLoginReplies(std::function<void(LoginResponse&)> edit);
  // The calls that have arrived, whatever became of them.
  int CallCount() const;
  void FlushJournal();

 private:
  LoopbackHttpsServer::Reply Answer(const std::string& message);
  void Stop();

  BackendAccess _access;
  mutable std::mutex _mutex;
  std::condition_variable _faultChanged;
  Fault _fault = Fault::None;
  int _callCount = 0;
  std::shared_ptr<MorvoService> _service;
  std::unique_ptr<LoopbackHttpsServer> _server;
};

}  // namespace kesto
