/*
 * Checks text on its way to the screen: decoding bytes and colour tags into letters, breaking the
 * letters into lines, and fitting a label around the result. ShapeText and BreakLines are called
 * directly, without a canvas, while label sizes are read from a real one. A font file that cannot
 * be found has to end in an error that names it.
 */
#include "engine/base/errors.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/draw/text_layout.h"
#include "ui_fixture.h"

namespace kesto::ui {
namespace {

using testing::ElementsAre;
using Labels = UiTest;

std::u32string Characters(std::string_view text) {
  std::u32string characters;
  for (const Letter& letter : ShapeText(text, true, 0).letters) characters += letter.character;
  return characters;
}

TEST(TextShaping, SurvivesBadUtf8AndBadTags) {
  // Broken bytes become question marks without swallowing a good neighbour: in the fourth case the
  // exclamation mark survives between two of them. The overlong form of a newline must not decode
  // to a line break. A stray closing tag vanishes, but a tag with an unknown colour or no end
  // stays as text.
  const std::pair<std::string_view, std::u32string_view> cases[] = {{"Ğü€", U"Ğü€"},
                                                                    {"a\xFF!", U"a?!"},
                                                                    {"a\xE2\x82", U"a?"},
                                                                    {"\xE2!\x80", U"?!?"},
                                                                    {"\xC0\x8A", U"?"},
                                                                    {"a\a\tb", U"a b"},
                                                                    {"a\r\nb\rc", U"a\nb\nc"},
                                                                    {"</color>a<color=red>b", U"ab"},
                                                                    {"<color=nope>a", U"<color=nope>a"},
                                                                    {"a<color=red", U"a<color=red"}};
  for (auto [text, expected] : cases) EXPECT_TRUE(Characters(text) == expected) << text;
}

TEST(TextShaping, ColourTagsNest) {
  std::vector<std::optional<Color>> colors;
  for (const Letter& letter : ShapeText("a<color=#FF0000>b<color=black>c</color>d</color>e", true, 0).letters)
    colors.push_back(letter.color);
  // A closing tag returns to the colour around it, so d is red again and e has no colour of its
  // own.
  EXPECT_THAT(colors,
              ElementsAre(std::nullopt, Color::Hex(0xFF0000), kBlack, Color::Hex(0xFF0000), std::nullopt));
  EXPECT_EQ(ShapeText("<color=red>a", false, 0).plain, "<color=red>a");
}

TEST(TextShaping, LinesBreakAtSpacesAndOnlyThenInsideWords) {
  const auto lines = [](std::string_view text, float lettersToALine) {
    std::vector<Letter> letters;
    // Every letter is one unit wide, so the limit counts letters, and line positions match byte
    // positions in this plain ASCII text.
    for (char character : text) letters.push_back({static_cast<char32_t>(character), 0, 1});
    std::vector<std::string_view> pieces;
    for (const TextLine& line : BreakLines(letters, lettersToALine))
      pieces.push_back(text.substr(line.begin, line.end - line.begin));
    return pieces;
  };
  EXPECT_THAT(lines("ab cd efg", 5), ElementsAre("ab cd", "efg"));
  EXPECT_THAT(lines("a bcdefgh", 4), ElementsAre("a", "bcde", "fgh"));
  EXPECT_THAT(lines("a\n\nb", 9), ElementsAre("a", "", "b"));
  // With no room at all, a line still takes one letter, so breaking always moves forward.
  EXPECT_THAT(lines("ab", 0), ElementsAre("a", "b"));
}

TEST_F(Labels, GrowWithTheirTextOrShrinkIntoAFixedSize) {
  Label& label = AddLabel(canvas, "several words in a row", {.size = 40}).At(kCenter);
  const Vec2 natural = label.Frame().Size();
  EXPECT_EQ(natural.y, 50);
  EXPECT_EQ(label.Width(natural.x * 0.7f).Frame().Size().y, 100);

  // At 0.6 of its size the single line is about 30 high and fits within 40, so the width decides
  // how far the text shrinks.
  const Vec2 tight(natural.x * 0.6f, 40), shrunk = label.TextBox(tight).Size();
  EXPECT_LE(shrunk.x, tight.x + 1);
  EXPECT_GT(shrunk.x, tight.x * 0.9f);
}

TEST(Fonts, AMissingFileIsAClearError) {
  EXPECT_THAT([] { Font("/nowhere/round.ttf", "fonts-round"); },
              testing::ThrowsMessage<FatalError>(testing::ContainsRegex("/nowhere/round.ttf.*fonts-round")));
}

}  // namespace
}  // namespace kesto::ui
