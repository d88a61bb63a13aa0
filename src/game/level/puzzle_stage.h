#pragma once

namespace kesto::tow {

struct LevelData;

// Creates what every level of a scene shares: the camera and sun, the ClickManager, the HapticManager, the
// FXController, the DevModController and the ModManager. For a scene builder, which also adds a LevelFlow.
void BuildPuzzleStage();
// Points the creative build's camera presets at the level.
void AimCameraPresets(const LevelData& level);

}  // namespace kesto::tow
