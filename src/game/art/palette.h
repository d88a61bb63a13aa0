// The colours that several models share. The cars' paints are in their catalogue.
#pragma once

#include "engine/base/color.h"

namespace kesto::tow::art {

// A change to a constant here recolours every model that names it.
inline constexpr Color kRubber = Color::Hex(0x2A2E3B);
inline constexpr Color kTrim = Color::Hex(0x414A60);
inline constexpr Color kChrome = Color::Hex(0xDDE4EE);
inline constexpr Color kIvory = Color::Hex(0xF7F5EE);
inline constexpr Color kGlass = Color::Hex(0x27406B);
inline constexpr Color kGlassSheen = Color::Hex(0x6FA4D6);
// The lighthouse lamp and the gala's stars glow in this colour too.
inline constexpr Color kHeadlight = Color::Hex(0xFFF6C8);
inline constexpr Color kTailLight = Color::Hex(0xFF3B3B);
inline constexpr Color kSignalYellow = Color::Hex(0xFFD02E);
inline constexpr Color kBrickRed = Color::Hex(0xDE5448);
// Models also derive shades from it, such as the palm's lighter trunk and the darker ball under
// its crown.
inline constexpr Color kWood = Color::Hex(0xA9744A);
inline constexpr Color kPaleWood = Color::Hex(0xDDB27C);
inline constexpr Color kGold = Color::Hex(0xFFC531);

}  // namespace kesto::tow::art
