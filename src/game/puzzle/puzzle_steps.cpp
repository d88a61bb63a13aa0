#include "game/puzzle/puzzle_steps.h"

#include "engine/scene/scene_graph.h"
#include "engine/script/script_player.h"
#include "game/puzzle/click_manager.h"

namespace kesto::tow {

void AddPuzzleSteps(ScriptPlayer& player) {
  player.AddStep("wait-still", {"", [](const StepArguments&) -> StepProgress {
    return [] {
      const auto* input = Scene().Find<ClickManager>();
      return input && input->IsAtRest();
    };
  }});
}

}  // namespace kesto::tow
