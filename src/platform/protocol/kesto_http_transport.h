#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include <thrift/transport/TTransportException.h>
#include <thrift/transport/TVirtualTransport.h>

namespace kesto {

// A server answered, but with a status other than 2xx. The text is the transport error's, and the reply's
// own explanation is kept beside it.
class HttpStatusError : public apache::thrift::transport::TTransportException {
 public:
  HttpStatusError(long status, std::string body);

  long Status() const { return _status; }
  // The start of the reply's body, with anything unprintable replaced; empty when it had none.
  const std::string& Explanation() const { return _explanation; }

 private:
  long _status;
  std::string _explanation;
};

// Carries each Thrift message as one HTTPS POST, to a server whose certificate and name check out.
// Not thread-safe, except that the cancellation may be requested from any thread.
class KestoHttpTransport final : public apache::thrift::transport::TVirtualTransport<KestoHttpTransport> {
 public:
  struct Options {
    std::string url;
    // PEM; empty for the system's.
    std::string trustedCertificates;
    // PEM, with its key; empty for none.
    std::string clientCertificate;
    // Each as "Name: value".
    std::vector<std::string> extraHeaders;
    // Writes a console line for every exchange.
    bool debugMode = false;
  };

  explicit KestoHttpTransport(Options options);
  ~KestoHttpTransport() override;

  // Ends every later open or flush at once when it is requested.
  void SetCancellation(std::stop_token cancellation) { _cancellation = std::move(cancellation); }

  bool isOpen() const override { return true; }
  void open() override;
  // Hangs up for good.
  void close() override;
  void write(const uint8_t* bytes, uint32_t size);
  // Sends what was written and takes in the whole reply. Sent or not, those bytes are then forgotten.
  void flush() override;
  // From the last reply.
  uint32_t read(uint8_t* bytes, uint32_t size);

 private:
  class HttpClient;

  std::unique_ptr<HttpClient> _http;
  std::stop_token _cancellation;
  std::string _output, _input;
  size_t _readPosition = 0;
  bool _hasReply = false;
};

}  // namespace kesto
