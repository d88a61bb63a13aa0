#pragma once

namespace kesto {
class ScriptPlayer;
}

namespace kesto::tow {

// Adds the script step `wait-still`: until nothing in the level moves and the next car can be picked.
void AddPuzzleSteps(ScriptPlayer& player);

}  // namespace kesto::tow
