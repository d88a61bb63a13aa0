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
    if (KeepFirstInstance(_instance, static_cast<T&>(*this))) Object().KeepAcrossScenes();
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace kesto
