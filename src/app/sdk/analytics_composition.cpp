#include "app/sdk/sdk_composition.h"

namespace kesto {

void ComposeAnalytics(SdkParts&) {}

}  // namespace kesto
