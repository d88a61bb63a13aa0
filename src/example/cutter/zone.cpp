/*
 * Moves zones down at the game's speed, with an extra share while a gap is left to close.
 */
#include "example/cutter/zone.h"

#include <algorithm>

#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "example/cutter/cutter_game_controller.h"

namespace kesto::example {

float ZoneMovement::Height() const { return 2 * Object().LocalScale().y; }

void ZoneMovement::OnUpdate() {
  const CutterGameController& game = *CutterGameController::Instance;
  const float fall = Time().Delta() * game.GameSpeedMultiplier;
  // The cap stops a zone from sinking into the one below: with an offset of 0.2, a fall of 0.1 and
  // a multiplier of 3, it catches up 0.2, not 0.3.
  const float catchUp = std::min(_offset, fall * game.CatchUpSpeedMultiplier);
  _offset -= catchUp;
  Object().SetPosition(Object().Position() + kDown * (fall + catchUp));
}

}  // namespace kesto::example
