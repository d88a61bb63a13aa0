/*
 * Adds a "chop" step with which a script plays the game through ordinary input. Chop checks its
 * argument once, then hands back a function that waits for a fitting zone, taps, and reports done
 * when the axe is ready again.
 */
#include "example/cutter/cutter_steps.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/script/script_player.h"
#include "example/cutter/cut_controller.h"
#include "example/cutter/cutter_game_controller.h"
#include "example/cutter/cutter_scene.h"
#include "example/cutter/zone.h"

namespace kesto::example {
namespace {

// Whether the blow would land on such a zone even if it came a frame early or late.
bool WouldHit(CutController::HitType wanted) {
  constexpr float kFrame = 1.f / 30;
  const CutController& cutter = *CutController::Instance;
  const float speed = CutterGameController::Instance->GameSpeedMultiplier;
  // Raising the line stands in for the zones' travel: at speed 2 it looks 0.33 and 0.2 units up,
  // and both must find the same zone.
  const SceneObject* zone = cutter.ObjectOnLine(speed * (kBlowSeconds + 2 * kFrame));
  // The type is compared first; as the wanted type is never EMPTY, a null zone goes no further.
  return CutController::GetHitTypeFromObject(zone) == wanted && zone->Get<ZoneMovement>()->GetOffset() == 0 &&
         zone == cutter.ObjectOnLine(speed * kBlowSeconds);
}

StepProgress Chop(const StepArguments& arguments) {
  if (!CutController::Instance) throw StepFailure("the cutting game is not open");
  const std::string& kind = arguments.Text(0);
  if (kind != "color" && kind != "white") throw StepFailure("the zone must be color or white");
  const auto wanted =
      kind == "color" ? CutController::HitType::COLOR_ZONE : CutController::HitType::WHITE_ZONE;
  return [wanted, tapped = false]() mutable {
    const bool ready = CutController::Instance->hitAvailable;
    if (tapped) return ready;
    tapped = ready && WouldHit(wanted);
    if (tapped) {
      for (const auto event : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        Input().Push({.kind = event, .position = Vec2(Screen().Size()) / 2.f});
      }
    }
    // False even on the call that taps, since hitAvailable was still true then and would end the
    // step at once.
    return false;
  };
}

}  // namespace

void AddCutterSteps(ScriptPlayer& player) { player.AddStep("chop", {"t", Chop}); }

}  // namespace kesto::example
