/*
 * Builds the title scene and the objects that outlast it, such as the one carrying the ads and
 * analytics behaviours.
 */
#include "core/host/kesto_game_manager.h"
#include "engine/scene/scene_graph.h"
#include "game/coins/coin_object.h"
#include "game/flow/ads_controller.h"
#include "game/flow/analytics_manager.h"
#include "game/flow/scenes.h"
#include "game/flow/start_scene_controller.h"
#include "game/panels/look/title_look.h"

namespace kesto::tow {

void BuildStartScene() {
  Scene().Instantiate(KestoGameManager::kTemplate);
  BuildCoinObject();
  SceneObject& services = Scene().Create("Game Services");
  services.KeepAcrossScenes();
  services.Add<AdsController>();
  services.Add<FBAndGA::AnalyticsManager>();

  // Comes after the services, as behaviours start in the order they are made: AdsController has
  // subscribed before this can load the game scene.
  Scene().Create("Start").Add<StartSceneController>();
  BuildTitle();
}

}  // namespace kesto::tow
