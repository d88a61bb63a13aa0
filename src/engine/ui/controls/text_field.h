#pragma once

#include <string>

#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace kesto {
struct InputEvent;
}

namespace kesto::ui {

// One line of text, edited at its end. A click focuses it; Return, Escape or a press elsewhere ends the edit.
class TextField final : public Placeable<TextField, Control> {
 public:
  ListenerList<const std::string&> ValueChanged, EditEnded;
  // In characters.
  int characterLimit = 256;
  Ref<Label> label, placeholder;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  // The field that takes the keys, or null.
  static TextField* Focused();
  void Focus();
  void EndEdit();
  // Takes a key or typed text.
  void Edit(const InputEvent& event);

  void OnLayout(Placement& placement) override;
  void Draw(DrawQueue& queue, const Placement& placement) override;
  // The caret blinks while the field is focused.
  bool RecordLook(LookRecord& /*record*/, const Placement& /*placement*/) const override {
    return _focused != this;
  }

 private:
  void Activate() override { Focus(); }
  void OnDisable() override;

  static inline Ref<TextField> _focused;
  std::string _text;
};

}  // namespace kesto::ui
