/*
 * Paints a toggle's first state directly, so the colour does not depend on SetOn raising a change.
 */
#include "debugpanel/ml/ml_widgets.h"

namespace kesto::debugpanel {

void ToggleColorChanger::OnStart() {
  if (!image) image = Object().Get<ui::Image>();
  ui::Toggle& toggle = *Object().Get<ui::Toggle>();
  toggle.ValueChanged.Add(this, &ToggleColorChanger::ShowState);
  ShowState(initiallyOn);
  toggle.SetOn(initiallyOn);
}

}  // namespace kesto::debugpanel
