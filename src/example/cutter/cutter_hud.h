#pragma once

namespace kesto::example {

// The game's own canvas: level, progress and coins, and between levels the title and the way to the shop.
void BuildCutterHud();

}  // namespace kesto::example
