/*
 * Builds a playable level scene around a RecordingFlow and drives it by scripts. Load stores the
 * level, has the scene built from it, adds the level's objects and waits for stillness; after that
 * Make plays a solution's moves, and HasWon and Haptics tell the outcome.
 */
#include "support/puzzle_world.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/container.h"
#include "engine/ui/builders.h"
#include "game/art/art.h"
#include "game/level/puzzle_stage.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/puzzle_steps.h"
#include "game/puzzle/truck_manager.h"
#include "game/scenery/environment_manager.h"
#include "services/haptics/haptics_stand_in.h"

namespace kesto::test {

Routine RecordingFlow::LevelCompleted() {
  levelCompleted = true;
  ++completions;
  co_return;
}

PuzzleWorld::PuzzleWorld(AppConfig config) : World({}, std::move(config), tow::AddPuzzleSteps) {
  Services().Bind<IHaptics>(std::make_shared<HapticsStandIn>());
  tow::art::RegisterTemplates();
  Scene().RegisterScene("Level", [this] { BuildScene(); });
}

void PuzzleWorld::BuildScene() {
  _flow = Scene().Create("Flow").Add<RecordingFlow>();
  _flow->special = _level.special;
  _flow->tweenDuration = tweenDuration;
  if (!_level.special) _flow->Object().Add<tow::EnvironmentManager>();
  if (withLesson) Scene().Create("Lesson").Add<tow::RotateLesson>();
  tow::BuildPuzzleStage();

  // The click manager is looked up here, so the stage has to be built first. The button stays
  // hidden until the flow's RotateButtonActive shows it.
  auto& button = ui::AddIconButton(ui::CreateCanvas("Panel"), "sync");
  button.At(ui::kBottom, {0, ui::kBannerHeight + ui::kMargin}).Named("RotateButton").Hidden();
  button.OnClicked({Scene().Find<tow::ClickManager>(), &tow::ClickManager::RotateContainer});
  _flow->rotateButton = button.Object();
}

void PuzzleWorld::Load(const tow::LevelData& level) {
  // BuildScene reads _level while the scene loads, so it is stored first.
  _level = level;
  Scene().LoadNow(0);
  tow::BuildLevel(Scene().Create("Levels"), level);
  Play("wait-still");
}

// ScriptOf waits before each move, so the last one needs a wait of its own.
void PuzzleWorld::Make(const Solution& moves) { Play(ScriptOf(moves) + "wait-still"); }

bool PuzzleWorld::HasWon() const { return Scene().Find<tow::TruckManager>()->HasWon(); }

int PuzzleWorld::Haptics(std::string_view type) const {
  Service<HapticsStandIn>().FlushJournal();
  return static_cast<int>(ReadJournal(DataDir(), "haptics", type).size());
}

tow::LevelData ParseLevel(std::string_view json) {
  tow::LevelData level;
  FromJson(json, level, UnknownMembers::Refuse);
  return level;
}

std::vector<std::string> AllLevels() {
  std::vector<std::string> levels = tow::CampaignLevels();
  std::ranges::copy(tow::SpecialLevels(), std::back_inserter(levels));
  return levels;
}

}  // namespace kesto::test
