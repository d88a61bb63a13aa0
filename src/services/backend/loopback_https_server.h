#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace kesto {

// Answers POST /rpc over HTTPS on a free loopback port, under a certificate that it makes for itself.
class LoopbackHttpsServer {
 public:
  struct Request {
    std::string body;
    std::map<std::string, std::string> headers;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentEncoding;
  };
  // Called on the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  // An expired one lets a client's refusal of it be tried.
  enum class Validity { Current, Expired };

  // Listens when it returns. Throws FatalError.
  explicit LoopbackHttpsServer(Handler handler, Validity validity = Validity::Current);
  // Waits for running handlers, and for clients to hang up.
  ~LoopbackHttpsServer();

  // HOST:PORT. The certificate also holds for that host with "sandbox-" in front.
  std::string Domain() const;
  int Port() const { return _port; }
  const std::string& CertificatePem() const { return _certificatePem; }

 private:
  void Listen();

  std::string _certificatePem;
  std::unique_ptr<httplib::SSLServer> _server;
  int _port = 0;
  std::thread _listener;
};

}  // namespace kesto
