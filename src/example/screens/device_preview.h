#pragma once

namespace kesto::example {

// Opens a page over the scene that steps through the devices of the global UI configuration, each in its
// frame.
void OpenDevicePreview();

}  // namespace kesto::example
