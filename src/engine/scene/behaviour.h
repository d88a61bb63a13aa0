#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace kesto {

class SceneObject;

// A component of a scene object: a script, a renderer, a collider, a UI control. The object owns it.
// The handlers below run on the main thread; an exception from one is logged and the frame goes on.
// Object() is not available in the constructor.
class Behaviour : public Referable {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;

  SceneObject& Object() const { return *_object; }

  // A disabled behaviour gets no start, update, fixed-step, pause or focus calls. Its routines go on.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Awake, enabled and on an object that is active in the hierarchy: between OnEnable and OnDisable.
  bool IsLive() const { return _live; }

  // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed.
  // On an inactive object nothing starts, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Removes this behaviour alone, at the end of the frame.
  void DestroyBehaviour();

 protected:
  // Once, when the object is first active in the hierarchy, even if this behaviour is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, while enabled, before the first update or fixed step.
  virtual void OnStart() {}
  // The defaults mark the hook unhandled, and the scene calls it no more; so an override never calls them.
  virtual void OnFixedStep() { _idleHooks |= kIdleFixedStep; }
  virtual void OnUpdate() { _idleHooks |= kIdleUpdate; }
  virtual void OnLateUpdate() { _idleHooks |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  // Only for a behaviour that woke.
  virtual void OnDestroy() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 public:
  // Physics calls these on both objects' awake behaviours, enabled or not, with the other collider's object.
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerStay(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}

  bool IsAwake() const { return _awake; }

 private:
  friend class SceneGraph;
  friend class SceneObject;

  static constexpr uint8_t kIdleFixedStep = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  int _liveIndex = -1;
  size_t _shelfIndex = 0;
  uint8_t _idleHooks = 0;
  bool _enabled = true, _awake = false, _live = false, _started = false, _doomed = false, _dead = false;
};

// For a behaviour of which a run keeps the first that wakes, in a static Ref that empties with it. Called
// first thing in the wake handler: records `self` and answers true, unless another is recorded already, in
// which case it destroys self's object and answers false, and the handler stops there.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
  if (instance && instance.Get() != &self) {
    self.Object().Destroy();
    return false;
  }
  instance = &self;
  return true;
}

}  // namespace kesto
