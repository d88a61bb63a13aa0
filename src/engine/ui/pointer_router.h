#pragma once

#include "engine/ui/widget.h"

namespace kesto {
struct InputEvent;
}

namespace kesto::ui {

// The object, or its nearest ancestor, that handles presses. Null when there is none.
SceneObject* PressHandlerOf(SceneObject* object);

// Turns the input's events into the widgets' presses, clicks and drags, and hands keys to the focused field.
// The second half of a double tap reaches nothing that the first half uncovered or brought up.
class PointerRouter : public Referable {
 public:
  PointerRouter();

 private:
  void Route(const InputEvent& event);
  void Press(Vec2 position, bool isSecondTap);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void TryToBeginDrag();

  PointerEvent _pointer;
  Ref<SceneObject> _hit, _pressed, _dragged;
  Ref<SceneObject> _lastPressed;
};

}  // namespace kesto::ui
