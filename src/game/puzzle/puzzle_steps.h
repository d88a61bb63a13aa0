#pragma once

namespace kesto {
class ScriptPlayer;
}

namespace kesto::tow {

// Adds the script steps `wait-still`, until nothing in the level moves and the next car can be picked, and
// `wait-won`, until the level is won.
void AddPuzzleSteps(ScriptPlayer& player);

}  // namespace kesto::tow
