/*
 * Assembles the scene of one attempt: the tuned values, the puzzle stage, the panels, and last the
 * game object with its manager. The panels share one canvas, whose UIManager is handed those that
 * it switches. The creative build differs in its customization screen and in the flag given to the
 * manager.
 */
#include "engine/ui/builders.h"
#include "game/customization/customization_manager.h"
#include "game/customization/customization_screen.h"
#include "game/flow/ab_data_holder.h"
#include "game/flow/game_manager.h"
#include "game/flow/scenes.h"
#include "game/level/level_group.h"
#include "game/level/puzzle_stage.h"
#include "game/panels/game_panel.h"
#include "game/panels/look/panel_looks.h"
#include "game/panels/no_ads_panel.h"
#include "game/panels/offers.h"
#include "game/panels/simple_panels.h"
#include "game/panels/tap_hold.h"
#include "game/panels/ui_manager.h"
#include "game/panels/win_panel.h"
#include "game/scenery/environment_manager.h"
#include "game/tutorial/tutorial_look.h"

namespace kesto::tow {
namespace {

void BuildPanels() {
  SceneObject& canvas = ui::CreateCanvas("Panels");
  auto& panels = canvas.Add<Managers::UIManager>();
  panels.gamePanel = AddGamePanel(canvas);
  // The button is dereferenced unchecked, so the game panel, the only one added before, has to
  // come first.
  AddTutorialPanel(canvas, *canvas.FindChild("RotateButton"));
  panels.winPanel = AddWinPanel(canvas);
  panels.failPanel = AddFailPanel(canvas);
  panels.specialOfferPanel = AddSpecialOfferPanel(canvas);
  AddSkinOffer(canvas);
  AddRateUsPanel(canvas);
  panels.pausePanel = AddPausePanel(canvas);
  panels.noAdsPanel = AddNoAdsPanel(canvas);
  panels.ignorePanel = ui::AddBlocker(canvas).Named("IgnorePanel").Hidden().Object();
  AddTapHold();
}

}  // namespace

// Behaviours start in the order they are made, and the GameManager needs the others to have started.
void BuildGameScene(bool isCreativeBuild) {
  // The holder outlives the scene, and each attempt loads the scene again, so only the first build
  // creates one and the values stay the same for the run.
  if (!Scene().Find<ABDataHolder>()) Scene().Create("AB Data").Add<ABDataHolder>();
  BuildPuzzleStage();
  BuildPanels();
  if (isCreativeBuild) {
    // Also dereferenced unchecked, so this has to follow the building of the stage and panels.
    ui::Button& customize = *Scene().FindByName("Customize", Search::IncludeInactive)->Get<ui::Button>();
    customize.OnClicked({&BuildCustomizationScreen(), &CustomizationManager::Open});
  }

  SceneObject& game = Scene().Create("Game");
  auto& manager = game.Add<GameManager>();
  manager.IsCreativeBuild = isCreativeBuild;
  // Stored keys index these lists: a "Level" of 3 plays the fourth group, so reordering them
  // changes where a saved game resumes.
  manager.levels = AddLevelGroups(Scene().Create("Levels"), CampaignLevels());
  manager.specialLevels = AddLevelGroups(Scene().Create("Special Levels"), SpecialLevels());
  // After the manager, which on a special level keeps it from spawning scenery that nobody would see.
  game.Add<EnvironmentManager>();
}

}  // namespace kesto::tow
