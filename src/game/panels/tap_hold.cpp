#include "game/panels/tap_hold.h"

#include "engine/runtime/clock.h"
#include "engine/ui/builders.h"
#include "game/coins/coin_object.h"

namespace kesto::tow {

void TapHold::OnStart() { _end = Time().Real() + kSeconds; }

void TapHold::OnUpdate() {
  if (Time().Real() >= _end) Object().SetActive(false);
}

void AddTapHold() {
  SceneObject& canvas = ui::CreateCanvas("Tap Hold", kCoinCounterOrder + 1);
  ui::AddBlocker(canvas);
  canvas.Add<TapHold>();
}

}  // namespace kesto::tow
