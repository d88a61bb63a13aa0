// The truck's colours: none of them is a car's, and each kind of moving slot has its own.
#pragma once

#include "game/art/palette.h"

namespace kesto::tow::art {

inline constexpr Color kTruckPaint = Color::Hex(0xE8403F);
inline constexpr Color kFramePaint = Color::Hex(0x33467E);
inline constexpr Color kDeckPlate = Color::Hex(0xC9D3E4);
inline constexpr Color kRampPaint = kSignalYellow;
inline constexpr Color kElevatorPaint = Color::Hex(0x9B63F5);

}  // namespace kesto::tow::art
