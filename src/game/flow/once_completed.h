#pragma once

#include "core/modules/module.h"

namespace kesto::tow {

// Calls back when the module completes, or at once if it has.
inline void OnceCompleted(IModule& module, const Listener<>& callback) {
  module.IsInitCompleted() ? callback() : module.InitCompleted.Add(callback);
}

}  // namespace kesto::tow
