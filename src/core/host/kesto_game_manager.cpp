/*
 * Brings the SDK up and then drives its modules. OnWake claims the single instance and listens for
 * logins; OnStart registers the modules, each taken from the container together with its settings,
 * and runs the root step. When that step reports back, OnRootStepFinished calls the waiting
 * listeners and only then sets _started, the flag that lets updates, pauses and the quit through
 * to _modules. Logins and advertising-id replies come in on the side, and a routine holds each
 * back until the module it needs is ready.
 */
#include "core/host/kesto_game_manager.h"

#include <algorithm>

#include <morvo/morvo_types.h>

#include "core/modules/ab_testing_module.h"
#include "core/modules/ad_module.h"
#include "core/modules/analytics_module.h"
#include "core/modules/attribution_module.h"
#include "core/modules/consent_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_economics_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/game_mod_module.h"
#include "core/modules/game_state_module.h"
#include "core/modules/machine_learning_module.h"
#include "core/modules/ui_module.h"
#include "core/remote_config/ab_testing_settings.h"
#include "core/steps/sdk_initialization_step.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/scene/scene_graph.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"
#include "platform/kesto_platform_behaviour.h"

namespace kesto {
namespace {

// A device that limits tracking reports an id of zeros and hyphens.
bool HasSignificantCharacter(std::string_view id) {
  // The digit 0 is left out of the last range on purpose: "0000-0000" gives false and "0000-000A"
  // gives true. An empty id gives false as well.
  return std::ranges::any_of(
      id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9'); });
}

}  // namespace

// The accessors keep nothing in the host: each call asks the container for the manager bound to
// the interface.
IABTestingManager& KestoGameManager::ABTestingManager() const { return Service<IABTestingManager>(); }
IGameStateManager& KestoGameManager::GameStateManager() const { return Service<IGameStateManager>(); }
IDataManager& KestoGameManager::DataManager() const { return Service<IDataManager>(); }
IAdManager& KestoGameManager::AdManager() const { return Service<IAdManager>(); }
IAnalyticsManager& KestoGameManager::AnalyticsManager() const { return Service<IAnalyticsManager>(); }
IAttributionManager& KestoGameManager::AttributionManager() const { return Service<IAttributionManager>(); }
IUIManager& KestoGameManager::UIManager() const { return Service<IUIManager>(); }
IGameEventManager& KestoGameManager::GameEventManager() const { return Service<IGameEventManager>(); }
IGameModManager& KestoGameManager::GameModManager() const { return Service<IGameModManager>(); }
IGameEconomicsManager& KestoGameManager::GameEconomicsManager() const {
  return Service<IGameEconomicsManager>();
}
IMachineLearningManager& KestoGameManager::MLManager() const { return Service<IMachineLearningManager>(); }
IConsentManager& KestoGameManager::ConsentManager() const { return Service<IConsentManager>(); }

void KestoGameManager::OnWake() {
  // A duplicate leaves here, before it can listen for logins or run the initializers a second
  // time.
  if (!KeepFirstInstance(Instance, *this)) return;
  Object().KeepAcrossScenes();
  // Added on waking because the root step, which takes a login, runs only from OnStart; a login it
  // brings is therefore heard.
  KestoPlatformClient::LoginSuccessfulEvent->Add(this, &KestoGameManager::OnLoginSuccessfulEvent);
  for (const auto& initialize : initializers) initialize();
}

// Settings are bound only by an installer that lists the context chosen for the module. When none
// does, this throws before the module joins _modules, and the exception leaves OnStart, so later
// modules are not registered and the root step does not run.
template <class Interface>
void KestoGameManager::RegisterModule() {
  Interface& manager = Service<Interface>();
  auto settings = Services().TryResolve<typename Interface::SettingsInterface>();
  if (!settings) {
    throw ConfigError(fmt::format("No settings are bound for the module \"{}\"", Interface::ModuleKey));
  }
  // A plain pointer that owns nothing, so the manager has to stay alive for as long as the host
  // passes it updates.
  _modules.push_back(&manager);
  manager.Initialize(std::move(settings));
}

void KestoGameManager::OnStart() {
  // Comes before the modules and the root step, so that a reply either of them brings about is not
  // missed.
  KestoPlatform::IDFAResponseReceived->Add(this, &KestoGameManager::OnIDFAResponseReceived);

  // The order of these calls is also the order in which modules get updates, pauses and the quit:
  // machine learning first, consent last.
  RegisterModule<IMachineLearningManager>();
  RegisterModule<IGameEventManager>();
  RegisterModule<IDataManager>();
  RegisterModule<IGameModManager>();
  RegisterModule<IABTestingManager>();
  RegisterModule<IGameStateManager>();
  RegisterModule<IAdManager>();
  RegisterModule<IAnalyticsManager>();
  RegisterModule<IAttributionManager>();
  RegisterModule<IUIManager>();
  RegisterModule<IGameEconomicsManager>();
  RegisterModule<IConsentManager>();

  // The modules have subscribed by now, so each completes before the steps that depend on its own go on.
  rootStep->Initialized.Add(this, &KestoGameManager::OnRootStepFinished);
  // Runs after the handler is added, so a step that finishes within this call is still noticed.
  rootStep->Run();
}

void KestoGameManager::OnUpdate() {
  *_internetReachable = ThisDevice().IsOnline();
  // The reachability above is refreshed even before the start, when the initialization steps may
  // already need it; the modules wait for the flag.
  if (!_started) return;
  for (IModule* module : _modules) module->Update(Time().Delta());
}

void KestoGameManager::OnAppPause(bool paused) {
  // A pause that comes before the start is dropped, not replayed later.
  if (!_started) return;
  for (IModule* module : _modules) module->OnAppPause(paused);
}

void KestoGameManager::OnAppQuit() {
  if (!_started) return;
  for (IModule* module : _modules) module->OnAppQuit();
}

void KestoGameManager::SubscribeToKestoSDKStartedEvent(const OnKestoSDKStartedDelegate& callback) {
  // After the start the callback runs inside this call and is not stored, so an exception from it
  // reaches the subscriber.
  if (_started) return callback();
  _onKestoSDKStartedEvent.push_back(callback);
}

void KestoGameManager::UnSubscribeToKestoSDKStartedEvent(const OnKestoSDKStartedDelegate& callback) {
  // Searches from the back, so of two equal subscriptions the later one goes. With A, B, A in the
  // list, removing A finds index 2; base() points one past it, at 3, and std::prev steps back to
  // 2, which leaves A, B. Without a match the list stays as it is.
  const auto last = std::find(_onKestoSDKStartedEvent.rbegin(), _onKestoSDKStartedEvent.rend(), callback);
  if (last != _onKestoSDKStartedEvent.rend()) _onKestoSDKStartedEvent.erase(std::prev(last.base()));
}

void KestoGameManager::OnRootStepFinished() {
  // In rounds, because a listener may subscribe another. The event comes once, so one listener's failure
  // must cost neither the others nor the start.
  while (!_onKestoSDKStartedEvent.empty()) {
    // The exchange empties the member before the first call, so a listener can subscribe without
    // disturbing the loop. If A subscribes B, round one calls A and round two calls B.
    for (const auto& listener : std::exchange(_onKestoSDKStartedEvent, {})) Guarded(listener);
  }
  // Set last: until then a new subscriber still goes into the list and is picked up by the next
  // round.
  _started = true;
}

void KestoGameManager::RunFromMainThread(std::function<void()> action) {
  mainThreadQueue->AddMainThreadCallback(std::move(action));
}

// The routine outlives this call, so whatever the two functions capture must last until the
// condition holds.
RoutineHandle KestoGameManager::DoAfter(std::function<bool()> condition, std::function<void()> callback) {
  return StartRoutine(CallWhen(std::move(condition), std::move(callback)));
}

void KestoGameManager::RequestData(const std::string& email, const std::string& phoneNumber,
                                   const std::string&) {
  KestoPlatformClient::RequestDataDownload(email, phoneNumber);
}

void KestoGameManager::DeleteData(const std::string& email, const std::string&) {
  KestoPlatformClient::RequestDataRemoval(email, "");
}

void KestoGameManager::OnIDFAResponseReceived(const std::string& id, bool trackingEnabled,
                                              const std::string& error) {
  // Updated at once, whereas the event below waits. An unusable id clears the flag, yet its event
  // is still sent.
  _idfaReceived = HasSignificantCharacter(id);
  // The platform reports a missing id as an empty one, so it is never null.
  Log::Info("[IDFA] null:False:empty_string:{}:character_condition:{}", BoolText(id.empty()),
            BoolText(_idfaReceived));
  Log::Info("[IDFA] idfa received:{}", BoolText(_idfaReceived));
  // The values are copied into the callback because the references may be gone by the time
  // analytics is ready. The order is id, tracking flag as text, error.
  DoAfter([this] { return AnalyticsManager().IsReadyToTrack(); },
          [this, data = EventData{id, BoolText(trackingEnabled), error}] {
            Log::Info("[IDFA] Dispatching IDFA response event:{}", data[0]);
            GameEventManager().DispatchGameEvent(GameEventType::IDFAResponse, data);
          });
}

// On the backend client's thread.
void KestoGameManager::OnLoginSuccessfulEvent() {
  Log::Info("[[AdminPanel]]{}", BoolText(KestoPlatformClient::LoginResponse()->debugPanel));
  // The routine has to start on the main thread, so the handler only hands it over.
  KestoPlatform::RunFromMainThread([this] { StartRoutine(CreateDebugPanel()); });
}

// The reply is read after the wait, so a login that came meanwhile decides for every panel still waiting.
Routine KestoGameManager::CreateDebugPanel() {
  // The key below can be read only once remote configuration has finished initializing.
  co_await Until([&] { return ABTestingManager().IsInitCompleted(); });
  // The key affects timing alone: when it is false or missing, the login reply is looked at one
  // frame later. The reply itself decides whether there is a panel.
  if (!ABTestingManager().GetBool("adminPanelActive")) co_await NextFrame();
  if (KestoPlatformClient::LoginResponse()->debugPanel) {
    InstantiateDebugPanel();
  } else {
    Log::Info("[AdminPanel] Debug Mode false");
  }
}

void KestoGameManager::InstantiateDebugPanel() {
  Scene().Instantiate("AdminPanelCanvas");
  Log::Info("[AdminPanel] Initialized");
}

}  // namespace kesto
