#include "game/puzzle/puzzle_steps.h"

#include "engine/scene/scene_graph.h"
#include "engine/script/script_player.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/level_flow.h"

namespace kesto::tow {

void AddPuzzleSteps(ScriptPlayer& player) {
  player.AddStep("wait-still", {"", [](const StepArguments&) -> StepProgress {
                                  return [] {
                                    const auto* input = Scene().Find<ClickManager>();
                                    return input && input->IsAtRest();
                                  };
                                }});
  player.AddStep("wait-won", {"", [](const StepArguments&) -> StepProgress {
                                return [] { return LevelFlow::InScene().levelCompleted; };
                              }});
}

}  // namespace kesto::tow
