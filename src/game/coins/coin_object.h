#pragma once

namespace kesto::tow {

// The counter lies over every canvas of a lower order, in the top right corner, within 400 by 200 units.
inline constexpr int kCoinCounterOrder = 100;

// Creates the wallet and its counter. Once per run: they survive scene loads.
void BuildCoinObject();

}  // namespace kesto::tow
