#include "game/flow/game_scene.h"

#include "engine/ui/builders.h"
#include "game/flow/game_manager.h"
#include "game/level/level_group.h"
#include "game/level/puzzle_stage.h"
#include "game/puzzle/click_manager.h"
#include "game/scenery/environment_manager.h"

namespace kesto::tow {

void BuildGameScene(bool isCreativeBuild) {
  SceneObject& game = Scene().Create("Game");
  auto& manager = game.Add<GameManager>();
  manager.IsCreativeBuild = isCreativeBuild;
  manager.levels = AddLevelGroups(Scene().Create("Levels"), CampaignLevels());
  game.Add<EnvironmentManager>();
  BuildPuzzleStage();

  auto& button = ui::AddIconButton(ui::CreateCanvas("Panels"), "sync");
  button.At(ui::kBottom, {0, ui::kBannerHeight + ui::kMargin}).Named("RotateButton").Hidden();
  button.OnClicked({Scene().Find<ClickManager>(), &ClickManager::RotateContainer});
  manager.rotateButton = button.Object();
}

}  // namespace kesto::tow
