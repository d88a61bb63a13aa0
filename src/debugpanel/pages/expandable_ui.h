#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::debugpanel {

// A row that folds its content away. It starts closed.
class ExpandableUI : public Behaviour {
 public:
  Ref<SceneObject> content;

  bool IsOpen() const { return _open; }
  void ToggleExpand() {
    _open = !_open;
    content->SetActive(_open);
  }

 private:
  bool _open = false;
};

}  // namespace kesto::debugpanel
