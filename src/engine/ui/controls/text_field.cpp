/*
 * Edits a string at its end and mirrors it in a label. A click reaches Focus through Activate, and
 * Edit turns keys into calls of SetText or EndEdit. One static reference, shared by the fields,
 * names the one being edited, so focusing one ends the edit of another.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/input/input.h"
#include "engine/runtime/clock.h"
#include "engine/ui/draw/draw_queue.h"
#include "engine/ui/theme.h"

namespace kesto::ui {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Without control characters, and cut to a number of characters.
std::string OneLine(std::string_view text, int limit) {
  std::string line;
  for (char byte : text) {
    // Where char is signed, UTF-8 bytes above 127 are negative; without the cast they would be
    // dropped as control characters.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // The limit is tested only where a character begins, so none is cut in half: "héy" with a
    // limit of 2 keeps the three bytes of "hé".
    if (BeginsCharacter(byte) && limit-- <= 0) break;
    line += byte;
  }
  return line;
}

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextField::SetText(std::string text) {
  text = OneLine(text, characterLimit);
  // Compared after the cut, so typing at the limit raises nothing.
  if (text == _text) return;
  _text = text;
  if (label) label->SetText(text);
  if (placeholder) placeholder->Object().SetActive(text.empty());
  ValueChanged.Raise(text);
}

TextField* TextField::Focused() { return _focused.Get(); }

void TextField::Focus() {
  if (_focused && _focused != this) _focused->EndEdit();
  _focused = this;
}

void TextField::EndEdit() {
  if (_focused != this) return;
  // Cleared before the event, so a listener may call EndEdit without a second event, or focus a
  // field again.
  _focused = nullptr;
  EditEnded.Raise(std::string(_text));
}

void TextField::Edit(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) return SetText(_text + event.text);
  if (event.text == "Backspace") return SetText(WithoutLastCharacter(_text));
  if (event.text == "Return" || event.text == "Keypad Enter" || event.text == "Escape") EndEdit();
}

void TextField::OnDisable() {
  Control::OnDisable();
  // Unlike EndEdit, disabling drops the focus without raising EditEnded.
  if (_focused == this) _focused = nullptr;
}

// While it is edited, a text too long for its window slides left to keep its end in view.
void TextField::OnLayout(Placement& placement) {
  if (!label) return;
  const Rect& window = RectOf(*label->Object().Parent());
  const float overflow = label->PreferredWidth() - window.WidthWithin(placement.size.x);
  label->Frame().SetAnchoredPosition({_focused == this ? -std::max(overflow, 0.f) : 0, 0});
}

void TextField::Draw(DrawQueue& queue, const Placement& placement) {
  if (_focused != this || !label) return;
  queue.Stroke(queue.RoundedBox(placement.LocalBox(), kControlRadius), 6, kBlue);
  // The caret shows for the first 0.6 of each second.
  if (std::fmod(Time().Real(), 1) > 0.6) return;
  const Rect& frame = RectOf(*label->Object().Parent());
  const Box window = frame.BoxWithin(placement.size).Moved(frame.AnchoredPosition());
  // The caret follows the text's end, but stops at the window's right edge once the text slides.
  const Vec2 caret(std::min(window.min.x + label->PreferredWidth(), window.max.x) + 4, window.Center().y);
  const Vec2 reach(2.5f, label->Style().size * 0.55f);
  queue.FillBox({caret - reach, caret + reach}, 0, kBlue);
}

}  // namespace kesto::ui
