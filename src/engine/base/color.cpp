/*
 * Turns hex text into a Color, refusing a wrong length, a missing '#' or a non-hex digit.
 */
#include "engine/base/color.h"

#include <charconv>

namespace kesto {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" gives red with alpha 128 / 255, about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

}  // namespace kesto
