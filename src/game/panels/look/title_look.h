#pragma once

namespace kesto::tow {

// Creates the start scene's picture: a loaded truck on the road, the game's name and a loading bar.
void BuildTitle();

}  // namespace kesto::tow
