#include "core/modules/module.h"

#include <stdexcept>

#include "core/steps/sdk_initialization_step.h"
#include "engine/base/errors.h"
#include "engine/runtime/application.h"

namespace kesto::detail {

void SubscribeToStep(SDKInitializationStep* step, const Listener<>& listener) {
  if (!step) throw ConfigError("A module waits for a step, but its settings name none");
  // One module's failure must not keep the step's other listeners, and so the whole start-up, waiting.
  step->Initialized.Add([listener] { Guarded(listener); });
}

void ThrowWrongSettings() { throw std::invalid_argument("A module was given another module's settings"); }

void ThrowNotInitialized() { throw std::logic_error("A module was used before its Initialize"); }

}  // namespace kesto::detail
