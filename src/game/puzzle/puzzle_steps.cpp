/*
 * Registers script steps that wait on the state of the level. Each step hands the player a check
 * that returns true once the step is done. The checks look up their scene object anew on each call
 * and keep no pointer between calls.
 */
#include "game/puzzle/puzzle_steps.h"

#include <chrono>
#include <thread>

#include "engine/scene/scene_graph.h"
#include "engine/script/script_player.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/level_flow.h"

namespace kesto::tow {

void AddPuzzleSteps(ScriptPlayer& player) {
  player.AddStep("wait-still", {"", [](const StepArguments&) -> StepProgress {
                                  return [] {
                                    const auto* input = Scene().Find<ClickManager>();
                                    // Without a click manager the step just goes on waiting, while
                                    // the steps below throw when the scene has no level flow.
                                    return input && input->IsAtRest();
                                  };
                                }});
  player.AddStep("wait-won", {"", [](const StepArguments&) -> StepProgress {
                                return [] { return LevelFlow::InScene().levelCompleted; };
                              }});
  // For a kill at a known frame: the frame after the win's commit never comes, as on a device that froze.
  player.AddStep("hang-at-win", {"", [](const StepArguments&) -> StepProgress {
                                   return [] {
                                     if (!LevelFlow::InScene().levelCompleted) return false;
                                     // Blocks the calling thread for good, so this check never
                                     // reports that it is done; the long sleeps keep the loop from
                                     // spinning.
                                     for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
                                   };
                                 }});
}

}  // namespace kesto::tow
