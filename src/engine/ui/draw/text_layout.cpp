/*
 * Turns UTF-8 text into letters with glyph, advance and colour, and splits these into lines.
 * ShapeText eats the text from the front, taking a colour tag where there is one and a character
 * otherwise, with a stack of the colours still open. BreakLines answers with positions in the
 * letters, so its lines hold only while those stay as they are.
 */
#include "engine/ui/draw/text_layout.h"

#include <bit>

#include "engine/ui/draw/font.h"

namespace kesto::ui {
namespace {

// Removes the first character from the text.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading one bits give the number of bytes: 0xC3 has two, and ASCII none. A single one
  // marks a continuation byte, which cannot come first.
  const size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  // Keeps the lead byte's own bits. For E2 82 AC that is 2, and six bits from each of the others
  // make 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text and starts the next character.
    if (text.empty() || (text[0] & 0xC0) != 0x80) return '?';
    character = character << 6 | (text[0] & 0x3F);
    text.remove_prefix(1);
  }
  // ASCII in a longer form is refused, so C0 8A does not become a line feed.
  return character < 0x80 ? '?' : character;
}

std::optional<Color> ColorNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
      {"red", 0xFF4B45},   {"green", 0x35C24A},  {"blue", 0x2F7BF4},    {"yellow", 0xFFD633},
      {"cyan", 0x27D3E6},  {"orange", 0xFF9A1F}, {"magenta", 0xF04BD8}, {"purple", 0x9562F0},
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x8A8F99},    {"gray", 0x8A8F99}};
  for (const auto& [known, rgb] : kNames) {
    if (name == known) return Color::Hex(rgb);
  }
  return Color::Parse(name);
}

// Removes a colour tag from the front of the text, if one is there, and applies it.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  constexpr size_t kLongestTag = 20;
  if (text.starts_with(kClose)) {
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  // The tag has to close within 20 characters, which leaves 12 for the colour. Without that the
  // text is untouched, and the "<" shows as a letter.
  const size_t end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : text.npos;
  if (end == text.npos) return false;
  const auto color = ColorNamed(text.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

TextLine FirstLine(const std::vector<Letter>& letters, size_t begin, float maxWidth) {
  TextLine line{begin, begin, 0};
  std::optional<TextLine> beforeSpace;
  for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    // Remembers the line as it is without this space. With advances of 1 and a width of 4, "ab
    // cde" overflows at "d" and goes back to "ab".
    if (line.end > begin && letter.character == ' ') beforeSpace = line;
    // The first letter is taken however wide it is, or BreakLines would never get past it.
    if (line.end > begin && line.width + letter.advance > maxWidth) return beforeSpace.value_or(line);
    line.width += letter.advance;
  }
  return line;
}

}  // namespace

ShapedText ShapeText(std::string_view text, bool richText, float letterSpacing) {
  Font& font = Font::Text();
  ShapedText shaped;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (richText && TakeTag(text, colors)) continue;
    const std::string_view before = text;
    char32_t character = TakeCharacter(text);
    // Takes the bytes as they were, without tags but with control characters that get no letter,
    // so positions in `plain` and in the letters do not match.
    shaped.plain += before.substr(0, before.size() - text.size());
    if (character == '\t') character = ' ';
    // A lone carriage return breaks the line. One before a line feed is dropped by the next check,
    // so the pair gives a single break.
    if (character == '\r' && !text.starts_with('\n')) character = '\n';
    if (character < ' ' && character != '\n') continue;

    unsigned glyph = font.GlyphOf(character);
    if (glyph == 0) glyph = font.GlyphOf('?');
    shaped.letters.push_back({character, glyph, font.Advance(glyph) + letterSpacing,
                              colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return shaped;
}

std::vector<TextLine> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
  std::vector<TextLine> lines;
  for (size_t next = 0; next < letters.size();) {
    next = lines.emplace_back(FirstLine(letters, next, maxWidth)).end;
    // Skips the one character that the line broke at, so a second space starts the next line. Two
    // line feeds in a row give an empty line, but one at the very end adds none.
    if (next < letters.size() && (letters[next].character == '\n' || letters[next].character == ' ')) ++next;
  }
  return lines;
}

}  // namespace kesto::ui
