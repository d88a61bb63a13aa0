#pragma once

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"

namespace kesto::debugpanel {

constexpr Color ToggleColor(bool on) { return Color::Hex(on ? 0x292929 : 0x151515); }

// Gives the toggle on its object a first state, and keeps an image in the colour of the state.
class ToggleColorChanger : public Behaviour {
 public:
  // The toggle's own when not set.
  Ref<ui::Image> image;
  bool initiallyOn = false;

 private:
  void OnStart() override;
  void ShowState(bool on) { image->color = ToggleColor(on); }
};

class DropDownFixer : public Behaviour {
 public:
  Ref<ui::Dropdown> dropdown;

  // Makes the list open in the panel's own sorting order, and so under an ad or a consent popup.
  void FixDropDown() { dropdown->overrideSorting = false; }
};

}  // namespace kesto::debugpanel
