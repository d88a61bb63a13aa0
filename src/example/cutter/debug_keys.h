#pragma once

namespace kesto::example {

// Call it once a frame. The keypad tries the economy add-on's item operations, and A logs a thousand draws of
// the daily spin. R and T ask the UI module for its result screen and a popup; this game attaches neither.
void HandleDebugKeys();

}  // namespace kesto::example
