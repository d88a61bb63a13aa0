/*
 * Matches a platform context with the running device; on any other platform neither context is
 * current.
 */
#include "core/modules/module_contexts.h"

#include "engine/runtime/device.h"

namespace kesto {

bool IsCurrent(PlatformContext context) {
  return ThisDevice().platform ==
         (context == PlatformContext::Android ? RuntimePlatform::Android : RuntimePlatform::IPhone);
}

}  // namespace kesto
