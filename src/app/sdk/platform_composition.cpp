#include "app/sdk/sdk_composition.h"

namespace kesto {

void ComposePlatform(const Options&, SdkParts&) {}

}  // namespace kesto
