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

  Button& OnClicked(const Listener<>& listener) {
    Clicked.Add(listener);
    return *this;
  }
  // Gives the face, and the edges of the text and icon, the shades of one colour.
  Button& Colored(Color color);

 private:
  void Activate() override { Clicked.Raise(); }
};

}  // namespace kesto::ui
