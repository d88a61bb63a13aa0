#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace kesto::ui {

class Button final : public Placeable<Button, Control> {
 public:
  ListenerList<> Clicked;
  // Its parts, where it has them.
  Ref<Image> face, icon;
  Ref<Label> label;
  // Fits the parts to the button's size, whenever that or the text has changed.
  std::function<void(Button&, Vec2 size)> fitParts;

  Button& OnClicked(const Listener<>& listener) {
    Clicked.Add(listener);
    return *this;
  }
  // Gives the face, and the edges of the text and icon, the shades of one colour.
  Button& Colored(Color color);

  void OnLayout(Placement& placement) override;

 private:
  void Activate() override { Clicked.Raise(); }

  Vec2 _fittedSize{0};
  std::string _fittedText;
};

}  // namespace kesto::ui
