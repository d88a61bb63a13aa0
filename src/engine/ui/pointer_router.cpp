#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

// How far a finger may slip and still be tapping, as a fraction of the screen's width.
constexpr float kDragThreshold = 0.02f;

template <class Wants>
SceneObject* NearestHandler(SceneObject* object, Wants wants) {
  for (; object; object = UiParent(*object)) {
    bool found = false;
    ForEachWidget(*object, [&](const Widget& widget) { found |= wants(widget); });
    if (found) return object;
  }
  return nullptr;
}

// Whole microseconds, so that a tap a second after a click on a clock of thirty frames a second is a second
// after it, and not a rounding error short.
int64_t RealUs() { return std::llround(Time().Real() * 1e6); }

SceneObject* IfInteractable(SceneObject* object) {
  return object && Locate(*object).interactable ? object : nullptr;
}

// A handler may change or destroy anything, the object included.
template <class Method, class Argument>
void Send(const Ref<SceneObject>& target, Method method, Argument argument) {
  if (!target) return;
  std::vector<Ref<Widget>> widgets;
  ForEachWidget(*target, [&](Widget& widget) { widgets.emplace_back(widget); });
  for (const auto& widget : widgets) {
    if (widget && widget->IsLive()) Guarded([&] { (*widget.*method)(argument); });
  }
}

}  // namespace

SceneObject* PressHandlerOf(SceneObject* object) {
  return NearestHandler(object, std::mem_fn(&Widget::HandlesPress));
}

PointerRouter::PointerRouter() { Input().Dispatched.Add(this, &PointerRouter::Route); }

void PointerRouter::Route(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Press:
      return Press(event.position, event.isSecondTap);
    case Kind::Move:
      return Move(event.position);
    case Kind::Release:
      return Release(event.position);
    case Kind::Wheel:
      return Send(IfInteractable(NearestHandler(HitTest(event.position), std::mem_fn(&Widget::HandlesWheel))),
                  &Widget::OnWheel, event.notches);
    case Kind::Key:
    case Kind::Text:
      if (TextField* field = TextField::Focused()) {
        Input().ClaimEvent();
        field->Edit(event);
      }
  }
}

void PointerRouter::Press(Vec2 position, bool isSecondTap) {
  // Of a press whose release the window never reported.
  Send(std::exchange(_pressed, {}), &Widget::OnPointerUp, _pointer);
  Send(std::exchange(_dragged, {}), &Widget::OnDragEnd, _pointer);

  _pointer = {position, position};
  _hit = HitTest(position);
  _pressed = IfInteractable(PressHandlerOf(_hit.Get()));
  const bool isHeld = IsSlowSecondTapOfAClick(position);
  if (_hit || isHeld || (isSecondTap && Input().PressBeganOnUi())) Input().ClaimEvent();
  if (isHeld || (isSecondTap && _pressed != _lastPressed)) _pressed = nullptr;
  _lastPressed = _pressed;
  if (TextField* field = TextField::Focused(); field && _pressed != &field->Object()) field->EndEdit();
  Send(_pressed, &Widget::OnPointerDown, _pointer);
}

void PointerRouter::Move(Vec2 position) {
  if ((!_hit && !_dragged) || position == _pointer.position) return;
  _pointer.delta = position - _pointer.position;
  _pointer.position = position;
  if (!_dragged) TryToBeginDrag();
  Send(_dragged, &Widget::OnDrag, _pointer);
}

void PointerRouter::TryToBeginDrag() {
  const Vec2 travel = _pointer.position - _pointer.pressPosition;
  if (glm::length(travel) < kDragThreshold * Screen().Size().x) return;
  const Axis direction = std::abs(travel.x) > std::abs(travel.y) ? kHorizontal : kVertical;
  _dragged = IfInteractable(
      NearestHandler(_hit.Get(), [&](const Widget& widget) { return widget.HandlesDrag(direction); }));
  if (!_dragged) return;
  _pointer.delta = travel;
  if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &Widget::OnPointerUp, _pointer);
}

void PointerRouter::Release(Vec2 position) {
  Move(position);
  _hit = nullptr;
  const Ref<SceneObject> pressed = std::exchange(_pressed, {}), dragged = std::exchange(_dragged, {});
  const bool isClick = pressed && !dragged && pressed == IfInteractable(PressHandlerOf(HitTest(position)));
  Send(pressed, &Widget::OnPointerUp, _pointer);
  Send(dragged, &Widget::OnDragEnd, _pointer);
  if (!isClick) return;
  _clicked = pressed;
  _clickPosition = position;
  _clickUs = RealUs();
  Send(pressed, &Widget::OnClick, _pointer);
}

// Only once the click's button is gone: a scene load or a closed ad destroys it, while a panel that
// closes hides its buttons, and what it uncovers was there to be seen before the tap.
bool PointerRouter::IsSlowSecondTapOfAClick(Vec2 position) const {
  return !_clicked && RealUs() - _clickUs < std::llround(kSecondTapSeconds * 1e6) &&
         glm::distance(position, _clickPosition) < kSecondTapReach * Screen().Size().x;
}

}  // namespace kesto::ui
