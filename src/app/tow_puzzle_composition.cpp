#include "app/program.h"
#include "app/sdk/sdk_composition.h"
#include "core/host/kesto_game_manager.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_graph.h"
#include "game/art/art.h"
#include "game/flow/game_scene.h"
#include "services/haptics/haptics_stand_in.h"

namespace kesto {

void ComposeTowPuzzle(const Options& options) {
  ComposeSdk(options);
  Services().Bind<IHaptics>(std::make_shared<HapticsStandIn>());
  tow::art::RegisterTemplates();
  Scene().RegisterScene("StartScene", [creative = options.creative] {
    Scene().Instantiate(KestoGameManager::kTemplate);
    tow::BuildGameScene(creative);
  });
  Scene().LoadNow(0);
}

}  // namespace kesto
