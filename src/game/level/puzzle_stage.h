#pragma once

namespace kesto::tow {

// Creates what every level of a scene shares: the camera and sun, the ClickManager, the HapticManager, the
// FXController, the DevModController and the ModManager. For a scene builder, which also adds a LevelFlow.
void BuildPuzzleStage();

}  // namespace kesto::tow
