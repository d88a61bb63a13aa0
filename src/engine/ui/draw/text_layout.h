// From UTF-8 to lines of glyphs. Lengths are in ems.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace kesto::ui {

inline constexpr float kLineHeight = 1.25f;

struct Letter {
  char32_t character;
  unsigned glyph;
  float advance;
  std::optional<Color> color;
};

struct ShapedText {
  std::string plain;
  std::vector<Letter> letters;
};

// A byte that is not UTF-8, and a character that the font lacks, shows as "?". A colour tag that is left
// open lasts to the end, one closed too often is dropped, and one that names no colour is plain text.
ShapedText ShapeText(std::string_view text, bool richText, float letterSpacing);

struct TextLine {
  size_t begin, end;  // Of the letters.
  float width;
};

// Breaks at line feeds, at spaces, and inside a word only when that is wider than a line.
std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth);

}  // namespace kesto::ui
