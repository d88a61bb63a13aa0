#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/host/kesto_global_config.h"
#include "engine/base/listener_list.h"
#include "engine/base/run_local.h"
#include "engine/scene/behaviour.h"

namespace kesto {

class IABTestingManager;
class IAdManager;
class IAnalyticsManager;
class IAttributionManager;
class IConsentManager;
class IDataManager;
class IGameEconomicsManager;
class IGameEventManager;
class IGameModManager;
class IGameStateManager;
class IMachineLearningManager;
class IModule;
class IUIManager;
class KestoPlatformBehaviour;
class SDKInitializationStep;

using OnKestoSDKStartedDelegate = Listener<>;

// The SDK host: the one way to the twelve modules. It outlives scene loads, initialises the modules in a
// fixed order when it starts, runs the root step, and from then on passes them updates, pauses and the quit.
// Main thread only, unless noted.
class KestoGameManager : public Behaviour {
 public:
  // The template that a game's first scene instantiates to bring the SDK up.
  static constexpr char kTemplate[] = "KestoSDK";

  // The first host that woke. A later one destroys itself.
  static inline Ref<KestoGameManager> Instance;
  // As of the last frame. From any thread.
  static bool InternetReachable() { return *_internetReachable; }

  // Set before the host wakes.
  Ref<KestoPlatformBehaviour> mainThreadQueue;
  SDKInitializationStep* rootStep = nullptr;
  // Features above the core that start with the host, called in order when it wakes.
  std::vector<std::function<void()>> initializers;

  kesto::KestoGlobalConfig& KestoGlobalConfig() { return _globalConfig; }

  // From any thread. The modules exist once the host has woken, and are initialised once it has started.
  IABTestingManager& ABTestingManager() const;
  IGameStateManager& GameStateManager() const;
  IDataManager& DataManager() const;
  IAdManager& AdManager() const;
  IAnalyticsManager& AnalyticsManager() const;
  IAttributionManager& AttributionManager() const;
  IUIManager& UIManager() const;
  IGameEventManager& GameEventManager() const;
  IGameModManager& GameModManager() const;
  IGameEconomicsManager& GameEconomicsManager() const;
  IMachineLearningManager& MLManager() const;
  IConsentManager& ConsentManager() const;

  // Whether the root step has finished, which takes a login. False while the started event is being raised.
  bool Started() const { return _started; }
  // Calls back once: at once when the SDK has started, otherwise when it does.
  void SubscribeToKestoSDKStartedEvent(const OnKestoSDKStartedDelegate& callback);
  void UnSubscribeToKestoSDKStartedEvent(const OnKestoSDKStartedDelegate& callback);

  // Whether the last advertising id that arrived was a usable one.
  bool IdfaReceived() const { return _idfaReceived; }
  // The native side reports the tracking authorisation here.
  void KestoATTCallback(const std::string& status) { ATTCallbackReceived.Raise(status); }
  ListenerList<const std::string&> ATTCallbackReceived;

  // From any thread. Runs no earlier than the next frame.
  void RunFromMainThread(std::function<void()> action);
  // Tests the condition once a frame and calls back in the first frame in which it holds.
  RoutineHandle DoAfter(std::function<bool()> condition, std::function<void()> callback);

  // Ask the backend for a copy of the player's data, and to remove it.
  void RequestData(const std::string& email, const std::string& phoneNumber, const std::string& identifier);
  void DeleteData(const std::string& email, const std::string& identifier);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  template <class Interface>
  void RegisterModule();
  void OnRootStepFinished();
  void OnIDFAResponseReceived(const std::string& id, bool trackingEnabled, const std::string& error);
  void OnLoginSuccessfulEvent();
  Routine CreateDebugPanel();
  void InstantiateDebugPanel();

  static inline RunLocal<std::atomic<bool>> _internetReachable;

  kesto::KestoGlobalConfig _globalConfig;
  std::vector<IModule*> _modules;  // In registration order.
  std::vector<OnKestoSDKStartedDelegate> _onKestoSDKStartedEvent;
  bool _started = false, _idfaReceived = false;
};

}  // namespace kesto
