#pragma once

namespace kesto::example {

// Call it once a frame. The keypad tries the economy add-on's item operations; R opens the SDK's own result
// screen, T a popup, and A logs a thousand draws of the daily spin.
void HandleDebugKeys();

}  // namespace kesto::example
