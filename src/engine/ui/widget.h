#pragma once

#include <string>
#include <utility>

#include "engine/ui/rect.h"

namespace kesto::ui {

class DrawQueue;
class LookRecord;

// An object as laid out, with all that it inherits from its ancestors.
struct Placement {
  Affine toScreen;  // From units off the rectangle's lower left.
  Vec2 size{0};
  Box clip;  // In screen pixels.
  float canvasScale = 1;
  float alpha = 1, brightness = 1, saturation = 1;
  bool clipped = false, interactable = true, blocksInput = true;

  Box LocalBox() const { return {Vec2(0), size}; }
  Box ScreenBox() const { return toScreen(LocalBox()); }
  void ClipToBox() {
    clip = clip.Intersection(ScreenBox());
    clipped = true;
  }
  void Swell(float scale) { toScreen = toScreen.About(size / 2.f, Vec2(scale)); }
  bool Contains(Vec2 screenPoint) const {
    return clip.Contains(screenPoint) && LocalBox().Contains(toScreen.Inverse()(screenPoint));
  }
};

// In screen pixels, y down.
struct PointerEvent {
  Vec2 position{0}, pressPosition{0};
  Vec2 delta{0};  // Since the last event.
};

// Base of the behaviours that take part in layout, drawing or pointer input. Later siblings lie on top.
class Widget : public Behaviour {
 public:
  Rect& Frame() const { return RectOf(Object()); }

  // The size of its content, for a rectangle that fits it.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }
  // Called once the object is placed, before its children are. What it changes holds for them too.
  virtual void OnLayout(Placement&) {}
  // The same for drawing alone: it moves no hit area, and costs nothing in frames that are not drawn.
  virtual void Restyle(Placement&) {}
  virtual void Draw(DrawQueue&, const Placement&) {}
  // Records all that Draw depends on besides the placement, so that while the records of a frame's widgets
  // match the last frame's, the UI is not gathered again. Every widget that draws says it; one that cannot
  // answers false, and then the UI is gathered in every frame that it is seen.
  virtual bool RecordLook(LookRecord&, const Placement&) const { return true; }

  // Whether a press on the rectangle stops here.
  virtual bool BlocksPointer() const { return HandlesPress(); }
  // Each event goes to the nearest object, from the one that was hit upwards, that asks for its kind.
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag(Axis /*mainDirection*/) const { return false; }
  virtual bool HandlesWheel() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when another object takes the press over as a drag; no click follows then.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}
};

// Gives a widget the placing calls of its Rect, each answering the widget so that they chain.
template <class Self, class Base = Widget>
class Placeable : public Base {
 public:
  Self& At(Vec2 anchor, Vec2 offset = Vec2(0)) { return Chain(this->Frame().At(anchor, offset)); }
  Self& Sized(Vec2 size) { return Chain(this->Frame().Sized(size)); }
  Self& Width(float width) { return Chain(this->Frame().Width(width)); }
  Self& Height(float height) { return Chain(this->Frame().Height(height)); }
  Self& Fill(Padding margin = {}) { return Chain(this->Frame().Fill(margin)); }
  Self& FillWidth(float margin = 0) { return Chain(this->Frame().FillWidth(margin)); }
  Self& FillHeight(float margin = 0) { return Chain(this->Frame().FillHeight(margin)); }
  Self& Anchored(Vec2 min, Vec2 max) { return Chain(this->Frame().Anchored(min, max)); }
  Self& DockTop(float height, float inset = 0, float sideMargin = 0) {
    return Chain(this->Frame().DockTop(height, inset, sideMargin));
  }
  Self& DockBottom(float height, float inset = 0, float sideMargin = 0) {
    return Chain(this->Frame().DockBottom(height, inset, sideMargin));
  }
  Self& FitWidth() { return Chain(this->Frame().FitWidth()); }
  Self& FitHeight() { return Chain(this->Frame().FitHeight()); }
  Self& Flex(float weight = 1) { return Chain(this->Frame().Flex(weight)); }
  Self& IgnoreLayout() { return Chain(this->Frame().IgnoreLayout()); }
  Self& Named(std::string name) { return Chain(this->Frame().Named(std::move(name))); }
  Self& Hidden() { return Chain(this->Frame().Hidden()); }

 private:
  Self& Chain(Rect&) { return static_cast<Self&>(*this); }
};

}  // namespace kesto::ui
