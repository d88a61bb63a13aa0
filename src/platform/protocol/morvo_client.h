#pragma once

#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "services/backend/morvo_fwd.h"

namespace kesto {

class KestoHttpTransport;

// The backend's remote calls. Each blocks until its reply is read or its cancellation is requested, and
// throws MorvoError when the backend refuses it, or another Thrift exception. Threads take turns.
// Thrift's generated client is no use here: it numbers every call 0.
class MorvoClient {
 public:
  explicit MorvoClient(std::shared_ptr<KestoHttpTransport> transport);

  void OpenTransport(std::stop_token cancellation);
  LoginResponse Login(const LoginRequest& request, std::stop_token cancellation);
  bool TrackEvents(const std::string& sessionId, const std::vector<AnalyticsEvent>& events,
                   std::stop_token cancellation);
  DataAccessResponse DataDownloadRequest(const std::string& sessionId, const DataAccessInput& input,
                                         std::stop_token cancellation);
  DataAccessResponse DataRemovalRequest(const std::string& sessionId, const DataAccessInput& input,
                                        std::stop_token cancellation);

 private:
  template <class Result, class Arguments>
  auto Call(const std::string& method, const Arguments& arguments, std::stop_token cancellation);

  std::mutex _callMutex;
  std::shared_ptr<KestoHttpTransport> _transport;
  int32_t _sequenceNumber = 0;
};

}  // namespace kesto
