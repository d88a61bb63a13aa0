#include "app/sdk/sdk_composition.h"

namespace kesto {

void ComposeEconomy(SdkParts&) {}

}  // namespace kesto
