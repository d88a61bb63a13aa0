#pragma once

namespace kesto {
class ScriptPlayer;
}

namespace kesto::tow {

// Creates what every level of a scene shares: the camera and sun, the ClickManager, the HapticManager, the
// FXController, the DevModController and the ModManager. For a scene builder, which also adds a LevelFlow.
void BuildPuzzleStage();

// Adds the script step `wait-still`: until nothing in the level moves and the next car can be picked.
void AddPuzzleSteps(ScriptPlayer& player);

}  // namespace kesto::tow
