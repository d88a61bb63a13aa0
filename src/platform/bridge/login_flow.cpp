/*
 * Carries a login through its stages, part on the main thread and part on the client's thread.
 * AttemptLogin is the way in for first logins, consent changes and retries: it looks up the
 * advertising id once, then opens the transport, whose completion queues ContinueLogin to build
 * and send the request. The answer arrives on the client's thread, where it updates the
 * credentials under their mutex and ends in EndLogin, which hands saving and any consent login
 * back to the main thread. The atomic flags _preparing and _pendingLogin between them cover an
 * attempt from start to answer and keep a second one out.
 */
#include "platform/bridge/login_flow.h"

#include <morvo/morvo_types.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/device.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"
#include "platform/kesto_platform_behaviour.h"
#include "platform/native/framework_bridge.h"

namespace kesto {

// Only keeps what an attempt needs; no login begins here.
void LoginFlow::Start(KestoPlatformBehaviour& queue, std::string apiKey,
                      std::optional<AppProperties> appProperties) {
  _queue = queue;
  _apiKey = std::move(apiKey);
  _appProperties = std::move(appProperties);
}

void LoginFlow::LoginWithNewConsent() {
  if (!_queue) {
    KestoPlatform::RunFromMainThread([this] { AttemptLogin(); });
  } else if (_pendingLogin) {
    // Several changes during one login set the same flag, so they lead to a single further login.
    _pendingLoginForUserConsentChange = true;
  } else {
    AttemptLogin();
  }
}

void LoginFlow::LoginAgainIfConsentChanged() {
  // The flag stays set until ContinueLogin has built the new request, so a transport that fails to
  // open does not lose the consent change.
  if (_pendingLoginForUserConsentChange) AttemptLogin();
}

void LoginFlow::AttemptLogin() {
  // An attempt that is still being prepared will carry the latest consent, and one that fails is retried.
  if (_preparing || _pendingLogin) return;
  // The first pass ends here: the lookup's answer calls AttemptLogin again, which then finds the
  // info filled in and goes on to the transport.
  if (!_advertisingInfo) {
    _preparing = true;
    _queue->StartRoutine(LookUpAdvertisingId());
  } else if (!_apiKey.empty()) {
    _preparing = true;
    // Added before the transport is opened, because the completion is raised on another thread and
    // could otherwise come before anyone listens.
    KestoPlatformClient::OpenTransportCompletedEvent->Add(this, &LoginFlow::ScheduleLoginRequestToMainThread);
    KestoPlatformClient::OpenTransport();
  }
}

Routine LoginFlow::LookUpAdvertisingId() {
  AdvertisingInfo answer;
  std::string errorMsg;
  try {
    co_await FrameworkBridge::GetAdvertisingInfo(&answer);
  } catch (const std::exception& error) {
    // Devices without the advertising service fail every lookup, and their players must still log in.
    answer = {};
    errorMsg = error.what();
  }
  OnAdvertisingIdentifierResponse(answer.IDFA, answer.IsLimitAdTrackingEnabled, errorMsg);
}

void LoginFlow::OnAdvertisingIdentifierResponse(const std::string& advertisingId, bool trackingEnabled,
                                                const std::string& errorMsg) {
  Log::Warning("[IDFA] Idfa response received, adId: {}, trackingEnabled: {}, errorMsg: {}", advertisingId,
               BoolText(trackingEnabled), errorMsg);
  Guarded([&] { KestoPlatform::IDFAResponseReceived->Raise(advertisingId, trackingEnabled, errorMsg); });
  // Stored even after a failed lookup, with an empty id, so that later attempts do not look it up
  // again.
  _advertisingInfo = AdvertisingInfo{advertisingId, trackingEnabled};
  if (!errorMsg.empty()) Log::Error("IDFA could not be fetched: \n{}", errorMsg);
  // Has to come before the call below, which returns at once while the flag is set.
  _preparing = false;
  AttemptLogin();
}

void LoginFlow::ScheduleLoginRequestToMainThread(bool success) {
  KestoPlatformClient::OpenTransportCompletedEvent->Remove(this,
                                                           &LoginFlow::ScheduleLoginRequestToMainThread);
  // On success _preparing stays set until ContinueLogin has run, so that nothing starts a second
  // attempt in between. On failure it is cleared first, or the retry would be turned away.
  if (success) {
    Log::Info("[LOGIN] Scheduling login attempt.");
    _queue->AddMainThreadCallback([this] { ContinueLogin(); });
  } else {
    Log::Error("Login attempt #{} failed on Open transport.", _loginAttempts.load());
    _preparing = false;
    ScheduleRetry("Open Transport failed. ");
  }
}

void LoginFlow::ContinueLogin() {
  // Unsaved credentials are written before the stored ones are loaded, so that loading does not
  // bring back older ones.
  SaveLoginData();
  {
    const std::scoped_lock lock(_loginDataMutex);
    _userLoginDataHandler.Load();
  }
  _loggedIn = false;
  Log::Info("[IDFA]{}", _advertisingInfo->IDFA);
  const LoginRequest request = BuildRequest();
  // Set before the routine starts, since its loop ends as soon as the flag is false, and before
  // the request goes out, since the answer clears it.
  _pendingLogin = true;
  _preparing = _pendingLoginForUserConsentChange = false;
  Log::Info("[LOGIN] Login attempt #{} is being sent.", ++_loginAttempts);

  // A routine from the last attempt may still be in its half-second wait. It would take this
  // attempt for its own, and both would announce the result.
  _pendingLoginCoroutine.Stop();
  _pendingLoginCoroutine = _queue->StartRoutine(PendingLoginCoroutine());
  KestoPlatformClient::LoginFailedEvent->Add(this, &LoginFlow::OnKestoPlatformLoginFailed);
  KestoPlatformClient::LoginSuccessfulEvent->Add(this, &LoginFlow::OnKestoPlatformLoginSuccessful);
  KestoPlatformClient::Login(request);
}

LoginRequest LoginFlow::BuildRequest() {
  const Device& device = ThisDevice();
  const AppProperties app = AppPropertiesOrDefaults();
  morvo::SessionProperties properties;
  properties.__set_os(morvo::OS::Android);
  // An empty id is left unset instead of being sent as empty text, and so are the credentials
  // below: a first login carries only the key and the properties.
  if (!_advertisingInfo->IDFA.empty()) properties.__set_idfa(_advertisingInfo->IDFA);
  properties.__set_idfv(device.uniqueId);
  properties.__set_sdkVersion(app.KestoSDKVersion);
  properties.__set_appVersion(device.applicationVersion);
  properties.__set_analyticsConsent(KestoPlatform::UserConsentData().AnalyticsConsent);
  properties.__set_adConsent(KestoPlatform::UserConsentData().AdConsent);
  properties.__set_bundleID(device.applicationId);
  properties.__set_build(app.BuildNumber);
  properties.__set_installTime(app.InstallTime);
  properties.__set_deviceModel(device.model);
  properties.__set_osVersion(device.operatingSystem);

  const UserLoginData login = LoginData();
  LoginRequest request;
  request.__set_apiKey(_apiKey);
  if (!login.KestoUserID.empty()) request.__set_kestoUserID(login.KestoUserID);
  if (!login.AuthToken.empty()) request.__set_authToken(login.AuthToken);
  if (!login.DeviceToken.empty()) request.__set_deviceToken(login.DeviceToken);
  request.__set_properties(properties);
  return request;
}

AppProperties LoginFlow::AppPropertiesOrDefaults() const {
  if (_appProperties) return *_appProperties;
  Log::Error("App version is not specified. Using the default value \"0.0.0\" as the version string.");
  Log::Error("Build number is not specified. Using the default value \"0\" as the build number.");
  Log::Error(
      "Installation time is not specified. Using the default value \"0\" as the installation timestamp.");
  return {};
}

Routine LoginFlow::PendingLoginCoroutine() {
  while (_pendingLogin) co_await Seconds(0.5);
  Log::Info("Login response received.");
  // Already decided by now, because the success handler sets _loggedIn before EndLogin clears
  // _pendingLogin.
  if (_loggedIn) {
    Log::Info("Login successful, firing initialized event!");
    SaveLoginData();
    KestoPlatform::KestoPlatformInitialized->Raise();
  } else {
    Log::Info("Login failed. Waiting for next attempt.");
  }
}

void LoginFlow::OnKestoPlatformLoginSuccessful() {
  // Back to zero, so that the delays start short again after the next failure.
  Log::Info("[LOGIN] Login attempt #{} successful!", _loginAttempts.exchange(0));
  _loggedIn = true;
  const auto reply = KestoPlatformClient::LoginResponse();
  {
    const std::scoped_lock lock(_loginDataMutex);
    UserLoginData& login = _userLoginDataHandler.Get();
    // A field that the reply leaves empty keeps its stored value.
    if (!reply->authToken.empty()) login.AuthToken = reply->authToken;
    if (!reply->kestoUserID.empty()) login.KestoUserID = reply->kestoUserID;
    if (!reply->deviceToken.empty()) login.DeviceToken = reply->deviceToken;
    _loginDataUnsaved = true;
  }
  Log::Info("[LOGIN] Login successful.");
  KestoPlatformConfig::SetMaxAnalyticsEventBatchCount(reply->batchSize);
  EndLogin();
}

void LoginFlow::OnKestoPlatformLoginFailed(RequestStatus status) {
  Log::Info("[LOGIN] Login failed with. {}", EnumName(status));
  // Only this status drops the credentials, so the next request goes out without them; after other
  // failures they are sent again.
  if (status == RequestStatus::FailedInvalidData) {
    Log::Info("[LOGIN] Login data cleared.");
    const std::scoped_lock lock(_loginDataMutex);
    _userLoginDataHandler.Data.emplace();
    _loginDataUnsaved = true;
  }
  // Comes before the retry is scheduled, because AttemptLogin gives up while _pendingLogin is set.
  EndLogin();
  Log::Error("Login attempt #{} failed.", _loginAttempts.load());
  ScheduleRetry("");
}

void LoginFlow::EndLogin() {
  KestoPlatformClient::LoginFailedEvent->Remove(this, &LoginFlow::OnKestoPlatformLoginFailed);
  KestoPlatformClient::LoginSuccessfulEvent->Remove(this, &LoginFlow::OnKestoPlatformLoginSuccessful);
  _pendingLogin = false;
  // The waiting routine may be half a second away, and a quit before then would cost the player's account.
  _queue->AddMainThreadCallback([this] { SaveLoginData(); });
  // Queued because the consent flag is not atomic and belongs to the main thread.
  _queue->AddMainThreadCallback([this] { LoginAgainIfConsentChanged(); });
}

// Without a prefix the retry is not logged.
void LoginFlow::ScheduleRetry(const char* logPrefix) {
  // The exchange lets one caller through when several threads ask at once; the others rely on the
  // retry already scheduled.
  if (_retryScheduled.exchange(true)) return;
  const float delay = LoginDelayTimer();
  _queue->AddMainThreadCallback(
      [this, logPrefix, delay] {
        // Cleared before the attempt, so that its failure can schedule the next retry.
        _retryScheduled = false;
        if (logPrefix) Log::Error("{}Login attempt after delay {} seconds.", logPrefix, delay);
        AttemptLogin();
      },
      delay);
}

float LoginFlow::LoginDelayTimer() const {
  // Doubles with each login sent: 1 second when none has been counted, 8 after three, and 64 from
  // the sixth on.
  return static_cast<float>(1 << std::min(_loginAttempts.load(), 6));
}

UserLoginData LoginFlow::LoginData() {
  const std::scoped_lock lock(_loginDataMutex);
  return _userLoginDataHandler.Get();
}

void LoginFlow::SaveLoginData() {
  const std::scoped_lock lock(_loginDataMutex);
  if (!_loginDataUnsaved) return;
  _userLoginDataHandler.Save();
  _loginDataUnsaved = false;
}

}  // namespace kesto
