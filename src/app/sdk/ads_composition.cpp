#include "app/sdk/sdk_composition.h"

namespace kesto {

void ComposeAds(SdkParts&) {}

}  // namespace kesto
