/*
 * Keeps a rectangle's anchors, pivot, size delta and fit flags, and works out from them the box it
 * takes in a parent of a given size. Setters that affect layout end in InvalidateLayout, which
 * reaches the groups above. The position is stored on the object itself, and setting it alone
 * invalidates nothing. Screen queries go through Locate, while layout asks for the width first and
 * then for the height at that width.
 */
#include "engine/ui/rect.h"

#include "engine/ui/layout.h"
#include "engine/ui/tree.h"

namespace kesto::ui {

Rect& Rect::At(Vec2 anchor, Vec2 offset) {
  for (Axis axis : {kHorizontal, kVertical}) {
    // This has to come before the anchors are joined below, after which no axis would count as
    // stretched. A length set after At replaces the fit, as the docking methods do.
    if (Stretches(axis)) SetFit(axis);
  }
  _anchorMin = _anchorMax = _pivot = anchor;
  return SetAnchoredPosition(offset).Changed();
}

Rect& Rect::Fill(Padding margin) {
  Anchored(Vec2(0), Vec2(1));
  _sizeDelta = -margin.Total();
  // Uneven margins shift the centre. With 10 on the left and 30 on the right in a parent 200 wide,
  // the centre moves by -10 to 90 and the box runs from 10 to 170.
  return SetAnchoredPosition(Vec2(margin.left - margin.right, margin.bottom - margin.top) / 2.f);
}

Rect& Rect::Anchored(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  _pivot = kCenter;
  _sizeDelta = Vec2(0);
  _fits = glm::bvec2(false);
  return SetAnchoredPosition(Vec2(0)).Changed();
}

Rect& Rect::DockTop(float height, float inset, float sideMargin) {
  return At(kTop, {0, -inset}).Height(height).FillWidth(sideMargin);
}

Rect& Rect::DockBottom(float height, float inset, float sideMargin) {
  return At(kBottom, {0, inset}).Height(height).FillWidth(sideMargin);
}

Rect& Rect::Flex(float weight) {
  _flex = weight;
  return Changed();
}

Rect& Rect::IgnoreLayout() {
  _ignoresLayout = true;
  return Changed();
}

Rect& Rect::Named(std::string name) {
  Object().name = std::move(name);
  return *this;
}

Rect& Rect::Hidden() {
  Object().SetActive(false);
  return *this;
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return *this;
  _anchorMin = min;
  _anchorMax = max;
  return Changed();
}

Rect& Rect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return Changed();
}

Rect& Rect::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  return Changed();
}

Rect& Rect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition(Vec3(position, 0));
  return *this;
}

Rect& Rect::SetLength(Axis axis, float length) {
  // Joins the anchors where the pivot lies between them, so 0 and 1 with a pivot of 0.5 meet at
  // 0.5. Were they left apart, the length would be added to the span between them.
  _anchorMin[axis] = _anchorMax[axis] = Lerp(_anchorMin[axis], _anchorMax[axis], _pivot[axis]);
  _sizeDelta[axis] = length;
  _fits[axis] = false;
  return Changed();
}

Rect& Rect::SetFit(Axis axis) {
  SetLength(axis, 0);
  // Set after SetLength, which clears it.
  _fits[axis] = true;
  return *this;
}

Rect& Rect::SetStretch(Axis axis, float margin) {
  _anchorMin[axis] = 0;
  _anchorMax[axis] = 1;
  _pivot[axis] = 0.5f;
  // The margin is taken off both sides: 10 in a parent of 200 leaves 180. Only this axis loses its
  // offset; the other keeps its own.
  _sizeDelta[axis] = -2 * margin;
  _fits[axis] = false;
  Vec2 position = AnchoredPosition();
  position[axis] = 0;
  return SetAnchoredPosition(position).Changed();
}

Rect& Rect::Changed() {
  InvalidateLayout();
  return *this;
}

void Rect::InvalidateLayout() {
  for (SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    auto* group = above->Get<LayoutGroup>();
    // Only an unbroken chain of groups is told, since each may have measured the one below it. The
    // first parent without a group ends the climb.
    if (!group) return;
    group->Invalidate();
  }
}

Vec2 Rect::Size() const { return Locate(Object()).size; }

Box Rect::ScreenBox() const { return Locate(Object()).ScreenBox(); }

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const { return Locate(Object()).toScreen.Inverse()(screenPoint); }

void Rect::MoveToScreenPoint(Vec2 screenPoint) {
  SceneObject* parent = UiParent(Object());
  if (!parent) return;
  const Affine toParent = Locate(*parent).toScreen.Inverse();
  // Both points go through the parent's inverse, so the step is in the parent's units even when
  // the parent is scaled or turned.
  SetAnchoredPosition(AnchoredPosition() + toParent(screenPoint) - toParent(ScreenCenter()));
}

float Rect::PreferredWidth() const {
  // A fixed axis answers with its set length. One that fits or stretches asks the widgets and
  // takes the largest answer, or 0 without any.
  if (!_fits.x && !Stretches(kHorizontal)) return _sizeDelta.x;
  float content = 0;
  ForEachWidget(Object(), [&](Widget& widget) { content = std::max(content, widget.PreferredWidth()); });
  return content;
}

float Rect::PreferredHeight(float width) const {
  if (!_fits.y && !Stretches(kVertical)) return _sizeDelta.y;
  float content = 0;
  ForEachWidget(Object(),
                [&](Widget& widget) { content = std::max(content, widget.PreferredHeight(width)); });
  return content;
}

float Rect::WidthWithin(float available) const {
  return _fits.x ? PreferredWidth() : std::max(0.f, available * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x);
}

float Rect::HeightWithin(float available, float width) const {
  return _fits.y ? PreferredHeight(width)
                 : std::max(0.f, available * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
}

// An explicit weight counts along both axes. Without one, a stretched axis counts as 1 and the
// others take no spare length.
float Rect::FlexAlong(Axis axis) const { return _flex > 0 ? _flex : Stretches(axis) ? 1 : 0; }

Box Rect::BoxWithin(Vec2 parentSize) const {
  const float width = WidthWithin(parentSize.x);
  const Vec2 size(width, HeightWithin(parentSize.y, width));
  // The pivot point of the box lands on the anchor point. With anchor and pivot at 1, a length of
  // 50 in a parent of 200 starts at 200 - 50 = 150 and ends at 200.
  const Vec2 min = glm::mix(_anchorMin, _anchorMax, _pivot) * parentSize - _pivot * size;
  return {min, min + size};
}

Rect& RectOf(SceneObject& object) {
  if (Rect* rect = object.Get<Rect>()) return *rect;
  return object.Add<Rect>();
}

}  // namespace kesto::ui
