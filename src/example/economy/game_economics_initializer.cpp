/*
 * Reads the add-on's settings asset and instantiates the controller's template only when they
 * enable it; otherwise it logs one line and creates nothing.
 */
#include "example/economy/game_economics_initializer.h"

#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {

void GameEconomicsInitializer::Init() {
  if (LoadAsset<GameEconomicsData>(GameEconomicsData::kAsset).EnableGameEconomics) {
    Scene().Instantiate(GameEconomicsController::kTemplate);
  } else {
    Log::Info("[Kesto Game Economics] not enabled");
  }
}

}  // namespace kesto::example
