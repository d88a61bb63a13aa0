#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

// Base of a behaviour T that exists once and outlives scene loads. A T that overrides OnWake calls this one.
template <class T>
class GenericSingletonClass : public Behaviour {
 public:
  // Finds the T of the scene, or makes one.
  static T& Instance() {
    if (!_instance) _instance = Scene().Find<T>();
    if (!_instance) _instance = Scene().Create(ShortTypeName(typeid(T))).template Add<T>();
    return *_instance;
  }

 protected:
  void OnWake() override {
    T* self = static_cast<T*>(this);
    if (_instance && _instance.Get() != self) return Object().Destroy();
    _instance = self;
    Object().KeepAcrossScenes();
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace kesto
