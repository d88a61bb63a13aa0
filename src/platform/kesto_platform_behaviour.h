#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// Waits for the first later frame in which the condition holds, then calls back if there is a callback.
Routine CallWhen(std::function<bool()> condition, std::function<void()> callback);

using PauseStatusChangeCallback = Listener<bool>;
using AppQuitCallback = Listener<>;

// A main-thread queue: runs actions handed in from any thread in a later frame. It also passes on the
// application's pause and quit. Entries that are pending when it is destroyed never run.
class KestoPlatformBehaviour : public Behaviour {
 public:
  ListenerList<bool> PauseStatusChanged;
  ListenerList<> ApplicationQuitting;

  // From any thread; `delay` is in seconds. Entries that are due together run in the order they were added.
  // An action that throws is logged and runs again in every frame until it completes.
  void AddMainThreadCallback(std::function<void()> action, float delay = 0, bool useScaledTime = false);
  // Runs what is due now, for when there may be no next frame.
  void RunDueCallbacks();

  // Calls back once, in the first later frame in which the condition holds.
  RoutineHandle DoAfter(std::function<bool()> condition, std::function<void()> callback);

  bool IsPaused() const { return _isPaused; }

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override { TakeAddedCallbacks(); }
  void OnAppPause(bool paused) override { SetPaused(paused); }
  void OnAppFocus(bool focused) override { SetPaused(!focused); }
  void OnAppQuit() override;

 private:
  struct MainThreadCallback {
    float _delay;
    bool _useScaledTime;
    std::function<void()> _action;

    // True when the action has run to its end.
    bool Process(float scaledDelta, float unscaledDelta);
  };

  void ProcessCallbacks(float scaledDelta, float unscaledDelta);
  void TakeAddedCallbacks();
  void SetPaused(bool paused);

  std::vector<MainThreadCallback> _callbackList;
  bool _isPaused = false, _processing = false;
  std::mutex _addMutex;
  std::vector<MainThreadCallback> _addBuffer;
};

}  // namespace kesto
