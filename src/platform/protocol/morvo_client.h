#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "services/backend/morvo_fwd.h"

namespace kesto {

class KestoHttpTransport;

// The backend's remote calls, which take turns. A call's future is ready when its reply is read or its
// cancellation is requested, and throws MorvoError when the backend refuses it, or another Thrift exception.
// The client must outlive its futures.
// Thrift's generated client is no use here: it numbers every call 0.
class MorvoClient {
 public:
  explicit MorvoClient(std::shared_ptr<KestoHttpTransport> transport);

  void OpenTransport(std::stop_token cancellation);
  std::future<LoginResponse> loginAsync(const LoginRequest& request, std::stop_token cancellation);
  std::future<bool> trackEventsAsync(const std::string& sessionId, const std::vector<AnalyticsEvent>& events,
                                     std::stop_token cancellation);
  std::future<DataAccessResponse> dataDownloadRequestAsync(const std::string& sessionId,
                                                           const DataAccessInput& input,
                                                           std::stop_token cancellation);
  std::future<DataAccessResponse> dataRemovalRequestAsync(const std::string& sessionId,
                                                          const DataAccessInput& input,
                                                          std::stop_token cancellation);

 private:
  template <class Result, class Arguments>
  auto Call(const std::string& method, const Arguments& arguments, std::stop_token cancellation);
  template <class Result, class Arguments>
  std::future<DataAccessResponse> AskAboutData(const char* method, const std::string& sessionId,
                                               const DataAccessInput& input, std::stop_token cancellation);

  std::mutex _callMutex;
  std::shared_ptr<KestoHttpTransport> _transport;
  int32_t _sequenceNumber = 0;
};

}  // namespace kesto
