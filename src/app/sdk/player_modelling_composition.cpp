/*
 * Adds the machine-learning installer and its settings asset to the SDK's modules.
 */
#include "app/sdk/sdk_composition.h"
#include "playermodel/machine_learning_manager.h"

namespace kesto {

void ComposePlayerModelling(SdkParts& sdk) {
  sdk.modules.Add<MachineLearningSettingsInstaller>("settings/modules/player_modelling");
}

}  // namespace kesto
