#pragma once

#include "engine/scene/scene_object.h"
#include "game/level/level_data.h"

namespace kesto::tow {

// The canvas tagged "PuzzleCanvas": a card near the top of the screen with the load that the level asks for.
void AddPuzzleCanvas(SceneObject& parent, const LevelData& level);

}  // namespace kesto::tow
