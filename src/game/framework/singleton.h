#pragma once

#include <mutex>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_graph.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

// The base of a behaviour T of which a run has one: found in the scene or else created, and kept across
// scene loads.
template <class T>
class Singleton : public BaseBehaviour {
 public:
  // Null for the rest of the run once any T has been destroyed.
  static T* Instance() {
    if (*applicationIsQuitting) return nullptr;
    const std::scoped_lock lock(_lock);
    if (!_instance) {
      const std::vector<T*> found = Scene().FindAll<T>();
      // The new T wakes only once it is the instance.
      const DeferredWake later;
      _instance = found.empty() ? &Scene().Create("(singleton) " + TypeName(typeid(T))).template Add<T>()
                                : found.front();
      if (found.size() < 2) _instance->Object().KeepAcrossScenes();
    }
    return _instance.Get();
  }

 protected:
  void OnDestroy() override { *applicationIsQuitting = true; }

 private:
  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline RunLocal<bool> applicationIsQuitting;
};

}  // namespace kesto::tow
