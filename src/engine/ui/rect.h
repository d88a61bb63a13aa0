#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/geometry.h"

namespace kesto::ui {

// Where a UI object lies in its parent. The anchors are fractions of the parent's rectangle, and the size
// delta is added to the distance between them. The anchored position is the object's local position, so
// tweens and shakes move it; its scale and z rotation apply too. A new rectangle fills its parent.
//
// Under a layout group the group chooses the place, and the anchored position is an offset from there.
// An axis that fills then takes the group's breadth, or a share of its spare length.
class Rect final : public Behaviour {
 public:
  // Puts the rectangle's own `anchor` point on the parent's, moved by `offset`. It keeps its size; an
  // axis that filled the parent and has no size now fits the content.
  Rect& At(Vec2 anchor, Vec2 offset = Vec2(0));
  Rect& Sized(Vec2 size) { return Width(size.x).Height(size.y); }
  Rect& Width(float width) { return SetLength(kHorizontal, width); }
  Rect& Height(float height) { return SetLength(kVertical, height); }
  Rect& Fill(Padding margin = {});
  Rect& FillWidth(float margin = 0) { return SetStretch(kHorizontal, margin); }
  Rect& FillHeight(float margin = 0) { return SetStretch(kVertical, margin); }
  // Fills a part of the parent, given in fractions.
  Rect& Anchored(Vec2 min, Vec2 max);
  // A bar across the parent's width, `inset` away from that edge.
  Rect& DockTop(float height, float inset = 0, float sideMargin = 0);
  Rect& DockBottom(float height, float inset = 0, float sideMargin = 0);
  // Takes the size that the object's label or layout group prefers.
  Rect& FitWidth() { return SetFit(kHorizontal); }
  Rect& FitHeight() { return SetFit(kVertical); }
  // Its share of the spare length of a row or column.
  Rect& Flex(float weight = 1);
  // Keeps its own anchors under a layout group.
  Rect& IgnoreLayout();
  Rect& Named(std::string name);
  Rect& Hidden();

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
  Rect& SetAnchors(Vec2 min, Vec2 max);
  // The point of the rectangle that the anchored position places.
  Rect& SetPivot(Vec2 pivot);
  Rect& SetSizeDelta(Vec2 sizeDelta);
  Rect& SetAnchoredPosition(Vec2 position);

  // The point that it scales and turns about, in fractions.
  Vec2 origin = kCenter;

  // These lay out what they need, so they are right at any time. Outside a canvas, the root stands for one.
  Vec2 Size() const;
  Box ScreenBox() const;
  Vec2 ScreenCenter() const { return ScreenBox().Center(); }
  // To units from the rectangle's lower left.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  // Changes the anchored position so that the centre is drawn there.
  void MoveToScreenPoint(Vec2 screenPoint);

  // What layout asks: the lengths it takes when `available` is there to fill, or when nothing is.
  float WidthWithin(float available) const;
  float HeightWithin(float available, float width) const;
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  float FlexAlong(Axis axis) const;
  bool IgnoresLayout() const { return _ignoresLayout; }
  // Without the anchored position, from the parent's lower left.
  Box BoxWithin(Vec2 parentSize) const;
  // Tells the layout groups above that a size has changed.
  void InvalidateLayout();

 private:
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }
  bool Stretches(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
  Rect& SetLength(Axis axis, float length);
  Rect& SetFit(Axis axis);
  Rect& SetStretch(Axis axis, float margin);
  Rect& Changed();

  Vec2 _anchorMin{0}, _anchorMax{1}, _pivot{0.5f}, _sizeDelta{0};
  glm::bvec2 _fits{false};
  float _flex = 0;
  bool _ignoresLayout = false;
};

// The object's rectangle, added if it has none.
Rect& RectOf(SceneObject& object);

}  // namespace kesto::ui
