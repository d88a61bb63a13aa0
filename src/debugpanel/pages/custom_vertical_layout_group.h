#pragma once

#include "engine/ui/rect.h"

namespace kesto::debugpanel {

// Stacks children from the top one at a time, so that adding one never measures the others again.
class CustomVerticalLayoutGroup : public Behaviour {
 public:
  float spacing = 0;

  // Stretches the child across the group, puts it under the last one and makes the group that much higher.
  void SetSize(ui::Rect& element);

 private:
  bool _first = true;
  float _totalHeight = 0;
};

}  // namespace kesto::debugpanel
