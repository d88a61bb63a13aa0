#include "app/program.h"
#include "app/sdk/sdk_composition.h"
#include "core/host/kesto_game_manager.h"
#include "engine/scene/scene_graph.h"
#include "example/cutter/cutter_scene.h"
#include "example/screens/showcase.h"

namespace kesto {

void ComposeExample(const Options& options) {
  // In every scene the economy add-on restores the item in use, which is one of the game's weapons.
  example::RegisterCutterTemplates();
  ComposeSdk(options);
  if (options.scene == "screens") {
    example::RegisterShowcaseScene();
  } else {
    Scene().RegisterScene("Cutter", [] {
      Scene().Instantiate(KestoGameManager::kTemplate);
      example::BuildCutterScene();
    });
  }
  Scene().LoadNow(0);
}

}  // namespace kesto
