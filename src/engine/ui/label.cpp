/*
 * Shapes text once, then breaks, measures and draws it from cached results. Widths and advances
 * are kept in ems and multiplied by a font size only when needed, so one shaping serves all the
 * sizes that shrinking tries. Measured creates the cache on first use, the preferred sizes and
 * LaidOut fill in their parts of it, and Changed throws it away. Drawing and TextBox both go
 * through LaidOut, so they agree on the font size and line breaks.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/ui/draw/draw_queue.h"
#include "engine/ui/draw/text_layout.h"
#include "engine/ui/look_record.h"

namespace kesto::ui {
namespace {

// In ems.
constexpr float kHeavyGrowth = 0.022f;
constexpr float kBaselineDrop = 0.96f;  // From the top of a line; it centres the capitals.
constexpr float kLeading = 0.25f;       // Of the line height, and free to overflow.

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestShrink = 0.3f;

float Growth(const TextStyle& style) { return style.heavy ? kHeavyGrowth : 0; }

// Thicker strokes need more room between them: heavy text with an outline of 0.08 gets 0.033 +
// 0.02 = 0.053 em.
float LetterSpacing(const TextStyle& style) { return 1.5f * Growth(style) + style.outline / 4; }

// A little generous, so that rounding never wraps a label that was given the width it asked for.
float LineWidth(const TextStyle& style, float width, float fontSize) {
  return style.wrap ? width / fontSize + 0.01f : kUnlimited;
}

Vec2 Extent(const std::vector<TextLine>& lines) {
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return {width, lines.size() * kLineHeight};
}

}  // namespace

// Holds three results that are filled in separately: the natural width, the height at one width,
// and the full layout for one size. An empty optional means not computed yet.
struct Label::Measures {
  ShapedText shaped;
  std::optional<float> width, heightMeasuredAt;
  float height = 0;

  std::optional<Vec2> laidOutFor;
  std::vector<TextLine> lines;
  float fontSize = 0;
  Box box;
};

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(style) {}

Label::~Label() = default;

// Shapes the text if need be. The reference is good only until the text or style changes, which
// destroys the measures.
const std::string& Label::PlainText() const { return Measured().shaped.plain; }

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

void Label::SetStyle(const TextStyle& style) {
  _style = style;
  Changed();
}

// Needed for whatever affects shaping or size. A change of colour alone can do without it, as Draw
// reads the colour from the style.
void Label::Changed() {
  _measures.reset();
  Frame().InvalidateLayout();
}

Label::Measures& Label::Measured() const {
  if (!_measures)
    _measures =
        std::make_unique<Measures>(Measures{ShapeText(_text, _style.richText, LetterSpacing(_style))});
  return *_measures;
}

float Label::PreferredWidth() {
  Measures& measures = Measured();
  if (!measures.width)
    measures.width = Extent(BreakLines(measures.shaped.letters, kUnlimited)).x * _style.size;
  return *measures.width;
}

float Label::PreferredHeight(float width) {
  Measures& measures = Measured();
  if (measures.heightMeasuredAt != width) {
    const auto lines = BreakLines(measures.shaped.letters, LineWidth(_style, width, _style.size));
    // Text without lines still takes up the height of one.
    measures.height = std::max(Extent(lines).y, kLineHeight) * _style.size;
    measures.heightMeasuredAt = width;
  }
  return measures.height;
}

const Label::Measures& Label::LaidOut(Vec2 size) {
  Measures& measures = Measured();
  if (measures.laidOutFor == size) return measures;
  measures.laidOutFor = size;

  Vec2 extent;
  // Lines are broken anew at each size, as a smaller one fits more on a line. From 52 it tries
  // 49.4, 46.93 and so on, and stops at the first size not above 15.6, even if the text still
  // overflows.
  for (measures.fontSize = _style.size;; measures.fontSize *= 0.95f) {
    measures.lines = BreakLines(measures.shaped.letters, LineWidth(_style, size.x, measures.fontSize));
    extent = Extent(measures.lines) * measures.fontSize;
    const Vec2 overflow = (extent - size) / measures.fontSize;
    // The width's tolerance is larger than the 0.01 em that LineWidth adds, so a line that uses up
    // that extra still fits.
    const bool fits = overflow.x <= 0.02f && overflow.y <= kLeading;
    if (fits || !_style.shrinkToFit || !(measures.fontSize > _style.size * kSmallestShrink)) break;
  }
  // Text 200 wide in 300, centred, starts at 50. Text that is too large gets a negative start and
  // sticks out on both sides.
  const Vec2 min = (size - extent) * _style.alignment;
  measures.box = {min, min + extent};
  return measures;
}

Box Label::TextBox(Vec2 size) { return LaidOut(size).box; }

bool Label::RecordLook(LookRecord& record, const Placement& /*placement*/) const {
  const TextStyle& style = _style;
  record << std::string_view(_text) << style.size << style.color << style.alignment << style.heavy
         << style.wrap << style.shrinkToFit << style.richText << style.outline << style.shadow
         << style.edgeColor;
  return true;
}

void Label::Draw(DrawQueue& queue, const Placement& placement) {
  const Measures& text = LaidOut(placement.size);
  const float em = text.fontSize;
  // The clip in the label's own coordinates. The margin of one em keeps lines whose baseline is
  // just outside but whose letters reach in.
  const Box window = placement.toScreen.Inverse()(placement.clip).Grown(em);

  const auto drawPass = [&](float growth, float drop, std::optional<Color> edge) {
    const GlyphStyle glyphs{&Font::Text(), em, Growth(_style) + growth};
    // One line height is added back because the loop subtracts it before the first line, which
    // ends up 0.96 em below the top, plus any drop.
    float baseline = text.box.max.y - (kBaselineDrop + drop - kLineHeight) * em;
    for (const TextLine& line : text.lines) {
      baseline -= kLineHeight * em;
      if (baseline < window.min.y || baseline > window.max.y) continue;
      // Each line is aligned by its own width, with half the letter spacing before its first
      // letter.
      float x = (placement.size.x - line.width * em) * _style.alignment.x + LetterSpacing(_style) * em / 2;
      for (size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = text.shaped.letters[i];
        // The style's alpha is set to 1 here because the next line multiplies by it: at 0.5 the
        // text gets 0.5 and not 0.25. Tagged letters and edges fade along with it.
        const Color color = edge.value_or(letter.color.value_or(_style.color.WithAlpha(1)));
        queue.Glyph(glyphs, letter.glyph, {x, baseline}, color.WithAlpha(color.a * _style.color.a));
        x += letter.advance * em;
      }
    }
  };
  // A pass covers all the letters before the next begins, so no letter's outline or shadow falls
  // on the face of its neighbour.
  if (_style.shadow > 0) drawPass(_style.outline, _style.shadow, _style.edgeColor);
  if (_style.outline > 0) drawPass(_style.outline, 0, _style.edgeColor);
  drawPass(0, 0, std::nullopt);
}

}  // namespace kesto::ui
