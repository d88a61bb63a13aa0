/*
 * Puts the puzzle game together on top of the SDK: haptics, templates, pictures and three scenes.
 * The start scene is loaded last, once everything that it or a later scene needs is registered.
 */
#include "app/program.h"
#include "app/sdk/sdk_composition.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_graph.h"
#include "game/art/art.h"
#include "game/customization/customization_screen.h"
#include "game/flow/scenes.h"
#include "game/panels/look/pictures.h"
#include "game/shop/shop_scene.h"
#include "services/haptics/haptics_stand_in.h"

namespace kesto {

void ComposeTowPuzzle(const Options& options) {
  ComposeSdk(options);
  Services().Bind<IHaptics>(std::make_shared<HapticsStandIn>());
  tow::art::RegisterTemplates();
  tow::RegisterPanelPictures();
  tow::RegisterCustomizationTemplates();

  Scene().RegisterScene("StartScene", tow::BuildStartScene);
  // The flag is copied, so that a scene built later does not depend on `options` still being
  // there.
  Scene().RegisterScene("GameScene", [creative = options.creative] { tow::BuildGameScene(creative); });
  Scene().RegisterScene(tow::kShopScene, [creative = options.creative] { tow::BuildShopScene(creative); });
  Scene().LoadNow(tow::kStartScene);
}

}  // namespace kesto
