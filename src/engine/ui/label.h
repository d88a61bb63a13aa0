#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace kesto::ui {

struct TextStyle {
  float size = 52;  // Of the em, in units.
  Color color = kBlack;
  Vec2 alignment = kCenter;
  bool heavy = false;
  // Breaks lines at the rectangle's width.
  bool wrap = true;
  // Uses a smaller size where the text would overflow the rectangle.
  bool shrinkToFit = true;
  // Reads <color=NAME>, <color=#RRGGBB> and </color>.
  bool richText = true;
  // Both in fractions of the size: the width of the outline, and how far a copy is dropped as a shadow.
  float outline = 0, shadow = 0;
  Color edgeColor = kBlack;

  // Copies that differ in one field.
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle copy = *this;
    copy.*field = value;
    return copy;
  }
  constexpr TextStyle WithSize(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle WithColor(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle WithEdge(Color value) const { return With(&TextStyle::edgeColor, value); }
  constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::alignment, value); }
  constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
  constexpr TextStyle Verbatim() const { return With(&TextStyle::richText, false); }
};

// UTF-8 text. It is measured only when something needs its size, and never blocks a press.
class Label final : public Placeable<Label> {
 public:
  explicit Label(std::string text = "", TextStyle style = {});
  ~Label() override;

  const std::string& Text() const { return _text; }
  // As it reads on screen, without colour tags.
  const std::string& PlainText() const;
  void SetText(std::string text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color) { _style.color = color; }

  // The part of a rectangle of that size that the text takes up.
  Box TextBox(Vec2 size);

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Draw(DrawQueue& queue, const Placement& placement) override;
  bool RecordLook(LookRecord& record, const Placement& placement) const override;

 private:
  struct Measures;
  Measures& Measured() const;
  const Measures& LaidOut(Vec2 size);
  void Changed();

  std::string _text;
  TextStyle _style;
  mutable std::unique_ptr<Measures> _measures;
};

}  // namespace kesto::ui
