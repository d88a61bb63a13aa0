/*
 * Runs queued actions on the main thread and passes on pause and quit. An added action waits in
 * _addBuffer under the mutex, moves to _callbackList in the late update and is first counted down
 * in the following update, so other threads never touch the list being walked. Pause, focus and
 * quit all go through SetPaused.
 */
#include "platform/kesto_platform_behaviour.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {

// Both functions are taken by value, so that the coroutine owns them while it is suspended.
Routine CallWhen(std::function<bool()> condition, std::function<void()> callback) {
  co_await Until(condition);
  if (callback) callback();
}

bool KestoPlatformBehaviour::MainThreadCallback::Process(float scaledDelta, float unscaledDelta) {
  // A delay of 0.25 s with frames of 0.1 s leaves 0.15, 0.05 and then -0.05, so the action runs in
  // the third update.
  _delay -= _useScaledTime ? scaledDelta : unscaledDelta;
  if (_delay > 0) return false;
  try {
    _action();
    return true;
  } catch (const ConfigError&) {
    ReportCurrentException();
  } catch (const FatalError&) {
    ReportCurrentException();
  } catch (const std::exception& error) {
    // An exception carries no trace of where it was thrown; its type is the best hint there is.
    Log::Info("[KESTO-PLATFORM] Error: {0}, Stack Trace: unavailable\n{1}: {0}", error.what(),
              TypeName(typeid(error)));
    // The entry stays in the list with its delay used up, so it is due again in the next pass.
    return false;
  }
  // Those two end the run, so there is no point in trying again.
  return true;
}

void KestoPlatformBehaviour::AddMainThreadCallback(std::function<void()> action, float delay,
                                                   bool useScaledTime) {
  if (!action) return;
  const std::scoped_lock lock(_addMutex);
  _addBuffer.push_back({delay, useScaledTime, std::move(action)});
}

void KestoPlatformBehaviour::OnUpdate() { ProcessCallbacks(Time().Delta(), Time().UnscaledDelta()); }

void KestoPlatformBehaviour::RunDueCallbacks() {
  // An action may lead back here. Taking in new entries then could reallocate the list that the
  // outer loop is walking.
  if (_processing) return;
  TakeAddedCallbacks();
  // With no time passing, entries that still have a delay left stay queued.
  ProcessCallbacks(0, 0);
}

void KestoPlatformBehaviour::ProcessCallbacks(float scaledDelta, float unscaledDelta) {
  _processing = true;
  for (MainThreadCallback& entry : _callbackList) {
    Guarded([&] {
      // A finished entry is only emptied here and erased after the loop, since erasing now would
      // shift the entries still to be visited.
      if (entry.Process(scaledDelta, unscaledDelta)) entry._action = nullptr;
    });
  }
  std::erase_if(_callbackList, [](const MainThreadCallback& entry) { return !entry._action; });
  _processing = false;
}

void KestoPlatformBehaviour::TakeAddedCallbacks() {
  const std::scoped_lock lock(_addMutex);
  std::ranges::move(_addBuffer, std::back_inserter(_callbackList));
  _addBuffer.clear();
}

RoutineHandle KestoPlatformBehaviour::DoAfter(std::function<bool()> condition,
                                              std::function<void()> callback) {
  return StartRoutine(CallWhen(std::move(condition), std::move(callback)));
}

void KestoPlatformBehaviour::SetPaused(bool paused) {
  // Losing focus and then being paused raises a single change.
  if (paused == _isPaused) return;
  _isPaused = paused;
  PauseStatusChanged.Raise(paused);
}

void KestoPlatformBehaviour::OnAppQuit() {
  SetPaused(true);
  ApplicationQuitting.Raise();
}

}  // namespace kesto
