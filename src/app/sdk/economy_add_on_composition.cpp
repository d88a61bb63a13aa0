/*
 * Registers the example economy's templates and queues its initializer, which the host runs on
 * waking.
 */
#include "app/sdk/sdk_composition.h"
#include "example/economy/game_economics_initializer.h"
#include "example/economy/looks/templates.h"

namespace kesto {

void ComposeEconomyAddOn(SdkParts& sdk) {
  example::RegisterEconomicsTemplates();
  sdk.hostInitializers.emplace_back(example::GameEconomicsInitializer::Init);
}

}  // namespace kesto
