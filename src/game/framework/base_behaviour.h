#pragma once

#include "engine/base/listener_list.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {

// A behaviour with a switch that shows or hides its object and tells listeners.
class BaseBehaviour : public Behaviour {
 public:
  ListenerList<bool> Activated;

  // The object's own active flag as it woke; from then on only Active and Passive change it.
  bool IsActivated() const { return _isActivated; }
  // Does nothing when it is activated already.
  void Active();
  // Runs in full every time.
  void Passive();
  virtual void SetEnabled(bool value) { Behaviour::SetEnabled(value); }

 protected:
  BaseBehaviour() = default;

  virtual void OnActive() {}
  virtual void OnPassive() {}
  void OnWake() override { _isActivated = Object().IsActiveSelf(); }

  bool _isActivated = false;
};

// A behaviour that belongs to another.
class BaseComponent : public BaseBehaviour {
 public:
  Ref<BaseBehaviour> Parent;

 protected:
  BaseComponent() = default;
};

}  // namespace kesto::tow
