#pragma once

#include <cstdint>

#include "engine/ui/widget.h"

namespace kesto {
struct InputEvent;
}

namespace kesto::ui {

// The object, or its nearest ancestor, that handles presses. Null when there is none.
SceneObject* PressHandlerOf(SceneObject* object);

// Turns the input's events into the widgets' presses, clicks and drags, and hands keys to the focused field.
// The second half of a double tap reaches nothing that the first half uncovered or brought up. A click that
// destroys its button, as one that loads a scene or closes an ad does, counts as the first half of one for
// a while, whatever the window says: a slow second tap at its spot would land on a screen that the player
// has not yet seen.
class PointerRouter : public Referable {
 public:
  // Real seconds after such a click, and its reach as a fraction of the screen's width.
  static constexpr double kSecondTapSeconds = 1;
  static constexpr float kSecondTapReach = 0.08f;

  PointerRouter();

 private:
  void Route(const InputEvent& event);
  void Press(Vec2 position, bool isSecondTap);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void TryToBeginDrag();
  bool IsSlowSecondTapOfAClick(Vec2 position) const;

  PointerEvent _pointer;
  Ref<SceneObject> _hit, _pressed, _dragged;
  Ref<SceneObject> _lastPressed;
  // The last click: its button, where and when.
  Ref<SceneObject> _clicked;
  Vec2 _clickPosition{0};
  int64_t _clickUs = INT64_MIN / 2;
};

}  // namespace kesto::ui
