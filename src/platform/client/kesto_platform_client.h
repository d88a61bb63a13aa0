#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/base/run_local.h"
#include "platform/client/request_status.h"
#include "platform/records/platform_settings.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

class MorvoClient;
class RequestHandler;
class TrackAnalyticsEventsRequestHandler;

struct KestoPlatformConfig {
  // The most events in one batch: 10 until a login reply says otherwise. From any thread.
  static int MaxAnalyticsEventBatchCount();
  static void SetMaxAnalyticsEventBatchCount(int count);
};

// The backend's client. One thread sends logins and data requests, each once; another sends the analytics
// batches, oldest first, and retries them with back-off. Any thread may call it, except where noted.
class KestoPlatformClient {
 public:
  KestoPlatformClient() = delete;

  using OnRequestFailed = Listener<const RequestHandler&>;
  using OnRequestSucceeded = Listener<const RequestHandler&>;
  using OnLoginSuccessful = Listener<>;
  using OnLoginFailed = Listener<RequestStatus>;
  using OnDataAccessResponseReceived = Listener<bool>;
  using OpenTransportCompletedCallback = Listener<bool>;

  // All of these are raised on the client's threads, with no lock held. A listener copies what it needs
  // of a request, and hands its work to KestoPlatform::RunFromMainThread.
  static inline RunLocal<ListenerList<const RequestHandler&>> RequestFailedEvent, RequestSucceededEvent;
  // LoginResponse is already the new reply, while ServerTime still has the old offset.
  static inline RunLocal<ListenerList<>> LoginSuccessfulEvent;
  static inline RunLocal<ListenerList<RequestStatus>> LoginFailedEvent;
  // Each with whether it succeeded.
  static inline RunLocal<ListenerList<bool>> DataDownloadRequestCompleted, DataRemovalRequestCompleted,
      OpenTransportCompletedEvent;

  // Main thread. Starts the client for the run's BackendAccess.
  static void Initialize(EnvironmentMode environment, bool debugMode);
  // Main thread. Cancels what is being sent and joins both threads, for the rest of the run.
  static void Close();

  // The device's clock corrected by the offset measured at the last login, in unix milliseconds.
  static int64_t ServerTime();
  // A login succeeded, and no expired session has been seen since.
  static bool LoggedIn();
  // The last successful reply; null before the first.
  static std::shared_ptr<const kesto::LoginResponse> LoginResponse();

  // Each does nothing while a request of its kind is queued or unanswered.
  static void OpenTransport();
  static void Login(const LoginRequest& request);
  // Tops up the waiting batches, then cuts new ones, which it returns. Empties `events`.
  // Sending begins with the next frame, so that a frame's events travel together.
  static std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>> TrackAnalyticsEvent(
      std::vector<AnalyticsEvent>& events);
  // Asked for before the first login, they wait for it.
  static void RequestDataDownload(const std::string& email, const std::string& phone);
  static void RequestDataRemoval(const std::string& email, const std::string& phone);

  // Blocks until all that can be sent now has been answered; false when `limit` ran out first.
  // It lets a virtual clock stand still during a call, which would otherwise take minutes of game time.
  static bool WaitUntilIdle(std::chrono::milliseconds limit);

 private:
  friend class DataDownloadRequestHandler;
  friend class DataRemovalRequestHandler;
  friend class LoginRequestHandler;
  friend class OpenTransportRequestHandler;
  friend class RequestHandler;

  // Throws before Initialize and after Close.
  static kesto::MorvoClient& MorvoClient();
  static void SetLoginResponse(kesto::LoginResponse response);
  static void OnLoginRequestCompleted(RequestStatus status);
  static void OnOpenTransportCompleted(bool success);
  static void OnDataDownloadRequestCompleted(bool success);
  static void OnDataRemovalRequestCompleted(bool success);
};

}  // namespace kesto
