/*
 * Ties the player's consent, the login, the cache of analytics events and the backend client
 * together behind one static interface. Initialize creates the behaviour that runs main-thread
 * work, arranges the replay of stored events and hooks up the client's outcomes. A tracked event
 * is stamped and handed to the cache, whose changes are written in each frame's commit phase; a
 * batch that succeeds is confirmed there, and one that fails schedules a new login. All of this
 * shares one run-local BridgeState, whose mutex guards the three members that other threads reach.
 */
#include "platform/kesto_platform.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "platform/bridge/event_cache.h"
#include "platform/bridge/login_flow.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/request_handlers.h"
#include "platform/console.h"
#include "platform/kesto_platform_behaviour.h"
#include "services/backend/backend_access.h"

namespace kesto {
namespace {

struct BridgeState {
  // Atomic because any thread may ask for it without taking the mutex.
  std::atomic<bool> initialized = false;
  StorableData<UserConsentData> userConsentDataHandler;
  EventCache events;
  LoginFlow login;

  // Other threads may use these three while Initialize sets them.
  std::mutex mutex;
  Ref<KestoPlatformBehaviour> behaviour;
  std::vector<std::function<void()>> earlyActions;
  SessionPropertyDelegate sessionPropertyFetcher;
};

RunLocal<BridgeState> bridge;

KestoPlatformSettings LoadSettings() {
  if (!HasAsset(KestoPlatformSettings::kAsset)) {
    throw ConfigError(
        "Default Kesto Platform Settings is missing from "
        "\"Assets/KestoPlatformSDK/Resources/KestoPlatformSettings.asset\"");
  }
  return LoadAsset<KestoPlatformSettings>(KestoPlatformSettings::kAsset);
}

std::string PlatformApiKey(const KestoPlatformSettings& settings) {
  // A key that comes with the bound backend access wins over the settings. Without one, Android
  // gets its own key and every other platform the iOS key.
  if (const std::string& key = Service<BackendAccess>().apiKey; !key.empty()) return key;
  return ThisDevice().platform == RuntimePlatform::Android ? settings.ApiKeyAndroid : settings.ApiKeyIOS;
}

void OnAppQuitting() {
  KestoPlatformClient::Close();
  Log::Info("Disposed KestoPlatformClient");
}

void WriteCachedEvents() { bridge->events.WriteChanges(); }

// The last handlers of a pause or a quit track events and queue stores, and no frame may follow.
void StoreBeforeLeaving() {
  // The due actions run first, so that the events they track are still part of the write below.
  // There is no behaviour if CreateBehaviour has not got far enough.
  if (bridge->behaviour) bridge->behaviour->RunDueCallbacks();
  WriteCachedEvents();
}

KestoPlatformBehaviour& CreateBehaviour(const std::string& objectTemplate) {
  SceneObject& object =
      objectTemplate.empty() ? Scene().Create("Kesto") : Scene().Instantiate(objectTemplate);
  object.name = "Kesto";
  object.KeepAcrossScenes();
  auto* behaviour =
      objectTemplate.empty() ? &object.Add<KestoPlatformBehaviour>() : object.Get<KestoPlatformBehaviour>();
  // Only a template can fail here, since an object made without one has just been given the
  // component.
  if (!behaviour) {
    throw ConfigError("The template \"" + objectTemplate + "\" carries no KestoPlatformBehaviour");
  }
  behaviour->ApplicationQuitting.Add(&OnAppQuitting);
  App().During(Phase::Commit).Add(&WriteCachedEvents);
  App().Pausing.Add(&StoreBeforeLeaving);
  App().Quitting.Add(&StoreBeforeLeaving);

  // Publishing the pointer and handing over the early actions under one lock means that
  // RunFromMainThread on another thread either adds to the early list before it is emptied or goes
  // to the behaviour after it. No action is lost, and early ones keep their place ahead of later
  // ones. AddMainThreadCallback takes its own mutex inside this one, so nothing may take the two
  // in the opposite order.
  const std::scoped_lock lock(bridge->mutex);
  bridge->behaviour = behaviour;
  for (auto& action : std::exchange(bridge->earlyActions, {})) {
    behaviour->AddMainThreadCallback(std::move(action));
  }
  return *behaviour;
}

void OnRequestSucceeded(const RequestHandler& request) {
  // Success matters to the cache only for a batch of events; other kinds of request pass through
  // without effect.
  if (const auto* batch = dynamic_cast<const TrackAnalyticsEventsRequestHandler*>(&request)) {
    bridge->events.Confirm(batch->AnalyticsEvents);
  }
}

std::string_view FailureText(RequestStatus status) {
  switch (status) {
    case RequestStatus::FailedTimeOut:
      return "Timeout";
    case RequestStatus::FailedInvalidData:
      return "Invalid Data";
    case RequestStatus::FailedSessionExpired:
      return "Session Expired";
    default:
      return "Unknown";
  }
}

void OnRequestFailed(const RequestHandler& request) {
  Log::Info("[Kesto-Platform] Failed {}", FailureText(request.Status()));
  // A failed batch is not confirmed, so its events stay pending, and the login scheduled here is
  // the way back to sending them.
  if (dynamic_cast<const TrackAnalyticsEventsRequestHandler*>(&request)) {
    bridge->login.ScheduleLoginAfterFailedBatch();
  }
}

// Fills in what every event carries, using the setters because they also mark a field as present.
// Each call makes a new replay id, so two events of the same name stay distinct. Without a session
// delegate, both session fields stay unmarked.
AnalyticsEvent StampedEvent(const std::string& name) {
  AnalyticsEvent event;
  event.__set_name(name);
  event.__set_timestamp(KestoPlatformClient::ServerTime());
  event.__set_replay_id(NewGuid());

  std::unique_lock lock(bridge->mutex);
  // The delegate is copied under the lock and called after it is released. It is the caller's code
  // and may use RunFromMainThread, which would block forever on this mutex if it were still held.
  const SessionPropertyDelegate fetch = bridge->sessionPropertyFetcher;
  lock.unlock();
  if (fetch) {
    const KestoSessionProperties session = fetch();
    event.__set_gameSessionID(session.GameSessionID);
    event.__set_isOffline(session.IsOffline);
  }
  return event;
}

void Replay(const std::vector<AnalyticsEvent>& events) {
  // The client gets a copy of its own, and the listeners below are raised from the untouched
  // original. Three events make one call to the client but three raises.
  std::vector<AnalyticsEvent> toSend = events;
  KestoPlatformClient::TrackAnalyticsEvent(toSend);
  for (const AnalyticsEvent& event : events) KestoPlatform::AnalyticsEventRequested->Raise(event);
}

}  // namespace

void KestoPlatform::Initialize(std::optional<AppProperties> appProperties,
                               SessionPropertyDelegate sessionPropertyFetcher,
                               std::optional<KestoPlatformSettings> settingsOverride) {
  // The flag is set only near the end, so a call that throws ConfigError leaves the bridge
  // uninitialized.
  if (bridge->initialized) return;
  bridge->events.StoreLast();
  if (!sessionPropertyFetcher) {
    Log::Error(
        "Session properties can not be fetched from Kesto Game SDK. "
        "Session info will be invalid for analytics events.");
  }
  {
    const std::scoped_lock lock(bridge->mutex);
    bridge->sessionPropertyFetcher = std::move(sessionPropertyFetcher);
  }
  LoadConsent();
  const KestoPlatformSettings settings = settingsOverride ? *settingsOverride : LoadSettings();
  // This comes before the client starts, because diagnostics written before the redirection are
  // dropped.
  if (settings.DebugMode) ConsoleRedirector::Redirect();
  const std::string apiKey = PlatformApiKey(settings);
  // The behaviour must exist from here on: LoadEventCache below uses it without a check.
  bridge->login.Start(CreateBehaviour(settings.PlatformObjectTemplate), apiKey, std::move(appProperties));

  bridge->events.kestoEventLookupDataHandler.Load();
  // Recovery is tried only when the stored lookup gave no data.
  if (bridge->events.kestoEventLookupDataHandler.Data || bridge->events.RecoverList()) {
    LoadEventCache();
    Log::Info("Request buffer data cleared.");
  }

  // The listeners are in place before the client starts, so that no outcome goes unheard.
  KestoPlatformClient::RequestSucceededEvent->Add(&OnRequestSucceeded);
  KestoPlatformClient::RequestFailedEvent->Add(&OnRequestFailed);
  KestoPlatformClient::Initialize(settings.Environment, settings.DebugMode);
  // Set even when the key is missing: that case is logged, not thrown, and events can still be
  // tracked and cached.
  bridge->initialized = true;
  if (apiKey.empty()) {
    Log::Error(
        "[KESTO PLATFORM] Api key for this platform is missing! Can't login to Kesto Platform. "
        "Please link an {} app from \"Kesto SDK Settings editor.\"",
        EnumName(ThisDevice().platform));
  }
}

bool KestoPlatform::IsInitialized() { return bridge->initialized; }

bool KestoPlatform::PendingLogin() { return bridge->login.PendingLogin(); }

void KestoPlatform::RunFromMainThread(std::function<void()> action) {
  const std::scoped_lock lock(bridge->mutex);
  if (bridge->behaviour) {
    bridge->behaviour->AddMainThreadCallback(std::move(action));
  } else {
    bridge->earlyActions.push_back(std::move(action));
  }
}

void KestoPlatform::UpdateUserConsent(bool adConsent, bool analyticsConsent) {
  UserConsentData().AdConsent = adConsent;
  UserConsentData().AnalyticsConsent = analyticsConsent;
  // Saved before the login, so the stored choice is already the new one if the run ends while the
  // login is under way.
  SaveUserConsentData();
  bridge->login.LoginWithNewConsent();
}

UserConsentData& KestoPlatform::UserConsentData() { return bridge->userConsentDataHandler.Get(); }

void KestoPlatform::LoadConsent() {
  bridge->userConsentDataHandler.Load();
  bridge->userConsentDataHandler.Get();  // References that callers hold stay good.
}

void KestoPlatform::SaveUserConsentData() { bridge->userConsentDataHandler.Save(); }

UserLoginData KestoPlatform::UserLoginData() { return bridge->login.LoginData(); }

const std::optional<AdvertisingInfo>& KestoPlatform::AdvertisingInfo() { return bridge->login.Advertising(); }

void KestoPlatform::TrackAnalyticsEvent(std::string eventName, AnalyticsData parameters) {
  AnalyticsEvent event = StampedEvent(eventName);
  event.data = std::move(parameters);
  // Moving into the field avoids a copy but bypasses the setter, so the flag is raised by hand.
  // Without it WriteJson would treat the data as absent.
  event.__isset.data = true;
  bridge->events.Track(std::move(event));
}

void KestoPlatform::TrackAnalyticsEvent(std::string eventName) {
  // The data flag stays down here, which keeps "no data" apart from an empty set of parameters.
  bridge->events.Track(StampedEvent(eventName));
}

std::vector<AnalyticsEvent> KestoPlatform::PendingAnalyticsEvents() { return bridge->events.Pending(); }

size_t KestoPlatform::PendingAnalyticsEventCount() { return bridge->events.PendingCount(); }

const KestoEventLookup& KestoPlatform::KestoEventLookupData() {
  return bridge->events.kestoEventLookupDataHandler.Get();
}

void KestoPlatform::LoadEventCache() {
  // The list is loaded at once, while the callback is being built, so its events are pending from
  // now on; only the replay waits for the login. This needs the behaviour, so it must not run
  // before Initialize has created it.
  bridge->behaviour->DoAfter(&KestoPlatformClient::LoggedIn,
                             [events = bridge->events.Load()] { Replay(events); });
}

void KestoPlatform::SaveEventCache() { bridge->events.SaveList(); }

}  // namespace kesto
