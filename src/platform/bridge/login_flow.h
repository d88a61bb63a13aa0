#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "platform/client/request_status.h"
#include "platform/native/advertising_info.h"
#include "platform/records/platform_settings.h"
#include "platform/records/storable_data.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

class KestoPlatformBehaviour;

// Logging in: read the advertising id, open the transport, send the request, keep the credentials, and try
// again after 2, 4, ... 64 seconds. One attempt is under way at a time, and at most one retry is scheduled.
// Main thread only, except where noted.
class LoginFlow {
 public:
  // With an empty key no login is ever sent.
  void Start(KestoPlatformBehaviour& queue, std::string apiKey, std::optional<AppProperties> appProperties);

  // At once, or as soon as the outstanding login has ended.
  void LoginWithNewConsent();
  // These three from any thread.
  void ScheduleLoginAfterFailedBatch() { ScheduleRetry(nullptr); }
  bool PendingLogin() const { return _pendingLogin; }
  UserLoginData LoginData();

  const std::optional<AdvertisingInfo>& Advertising() const { return _advertisingInfo; }

 private:
  void AttemptLogin();
  Routine LookUpAdvertisingId();
  void OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool trackingEnabled,
                                       const std::string& errorMsg);
  void ContinueLogin();
  LoginRequest BuildRequest();
  AppProperties AppPropertiesOrDefaults() const;
  Routine PendingLoginCoroutine();
  void SaveLoginData();
  void LoginAgainIfConsentChanged();

  // On the client's thread.
  void ScheduleLoginRequestToMainThread(bool success);
  void OnKestoPlatformLoginSuccessful();
  void OnKestoPlatformLoginFailed(RequestStatus status);
  void EndLogin();
  void ScheduleRetry(const char* logPrefix);
  float LoginDelayTimer() const;

  Ref<KestoPlatformBehaviour> _queue;
  std::string _apiKey;
  std::optional<AppProperties> _appProperties;
  std::optional<AdvertisingInfo> _advertisingInfo;
  RoutineHandle _pendingLoginCoroutine;
  bool _pendingLoginForUserConsentChange = false;

  // From the start of an attempt until its request is built.
  std::atomic<bool> _preparing = false;
  std::atomic<bool> _pendingLogin = false, _loggedIn = false, _retryScheduled = false;
  std::atomic<int> _loginAttempts = 0;

  std::mutex _loginDataMutex;
  StorableData<UserLoginData> _userLoginDataHandler;
  bool _loginDataUnsaved = false;
};

}  // namespace kesto
