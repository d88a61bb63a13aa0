#include "app/program.h"
#include "app/sdk/sdk_composition.h"
#include "core/host/kesto_game_manager.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

void ComposeExample(const Options& options) {
  ComposeSdk(options);
  Scene().RegisterScene("StartScene", [] { Scene().Instantiate(KestoGameManager::kTemplate); });
  Scene().LoadNow(0);
}

}  // namespace kesto
