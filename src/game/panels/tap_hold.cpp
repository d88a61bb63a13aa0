/*
 * Stops taps for a moment by switching on a blocker canvas, which switches itself off when its
 * time is up. HoldTaps finds it even while inactive and sets a new end time, and TapHoldEntrance
 * reads the time left to bring its button in.
 */
#include "game/panels/tap_hold.h"

#include "engine/animation/tween.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "game/coins/coin_object.h"

namespace kesto::tow {

void TapHold::Hold() {
  _end = Time().Real() + kSeconds;
  Object().SetActive(true);
}

double TapHold::SecondsLeft() const { return std::max(0.0, _end - Time().Real()); }

// With _end still at 0 this hides the blocker right at the start, while a Hold made before keeps
// it up.
void TapHold::OnStart() { OnUpdate(); }

void TapHold::OnUpdate() {
  if (Time().Real() >= _end) Object().SetActive(false);
}

void TapHoldEntrance::OnStart() { _hold = Scene().Find<TapHold>(Search::IncludeInactive); }

void TapHoldEntrance::Restyle(ui::Placement& placement) {
  const double left = _hold ? _hold->SecondsLeft() : 0;
  if (left <= 0) return;
  // As long as a card takes to pop in, and both stay short of 1 until the hold ends.
  const float progress = Clamp01(1 - static_cast<float>(left) / ui::Entrance::kSeconds);
  // While more time is left than the entrance lasts, progress is 0, so the button is at 0.7 of its
  // size and fully transparent.
  placement.Swell(Lerp(0.7f, 1.f, Eased(Ease::OutCubic, progress)));
  placement.alpha *= progress;
}

void AddTapHold() {
  SceneObject& canvas = ui::CreateCanvas("Tap Hold", kCoinCounterOrder + 1);
  ui::AddBlocker(canvas);
  canvas.Add<TapHold>();
}

void HoldTaps() {
  if (const Ref<TapHold> hold = Scene().Find<TapHold>(Search::IncludeInactive)) hold->Hold();
}

}  // namespace kesto::tow
