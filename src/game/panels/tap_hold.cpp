#include "game/panels/tap_hold.h"

#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"
#include "game/coins/coin_object.h"

namespace kesto::tow {

void TapHold::Hold() {
  _end = Time().Real() + kSeconds;
  Object().SetActive(true);
}

void TapHold::OnStart() { OnUpdate(); }

void TapHold::OnUpdate() {
  if (Time().Real() >= _end) Object().SetActive(false);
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
