/*
 * Holds a colour as four floats and derives others from it; each operation returns a new value,
 * and nothing clamps the channels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kesto {

// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Hex(0xFF8000) gives r = 1, g = 128 / 255 and b = 0.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is mixed too, and a `t` outside 0 to 1 overshoots.
  constexpr Color Mixed(Color other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  // Passing this colour's own alpha as the target's keeps the alpha unchanged.
  constexpr Color Lighter(float t) const { return Mixed({1, 1, 1, a}, t); }
  constexpr Color Darker(float t) const { return Mixed({0, 0, 0, a}, t); }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace kesto
