/*
 * Turns the scene's tree of rectangles into placements on the screen, working them out at each
 * call. VisitScreen takes the canvases bottom to top and walks down each, while Locate climbs from
 * one object to its root and lays out just that chain. Both place objects through Enter, where an
 * object's widgets may change the placement that its children then inherit. A parent must
 * therefore be entered before its children.
 */
#include "engine/ui/tree.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/runtime/container.h"
#include "engine/ui/layout.h"

namespace kesto::ui {
namespace {

// How far a shadow or a badge may reach out of a rectangle that is itself clipped away, in units.
constexpr float kOverhang = 64;

// The box is in the parent's units, so its lower left, mapped by the parent's transform, becomes
// the new origin. Scale and turn then pivot about rect.origin, a fraction of the size, so the size
// has to be set first.
Placement Enter(const Rect& rect, const Box& box, Placement placement, Purpose purpose) {
  const SceneObject& object = rect.Object();
  placement.size = box.Size();
  placement.toScreen.origin = placement.toScreen(box.min + rect.AnchoredPosition());
  const Quat rotation = object.LocalRotation();
  if (const Vec2 scale = object.LocalScale(); scale != Vec2(1) || rotation != kNoRotation) {
    const float angle = 2 * std::atan2(rotation.z, rotation.w);
    placement.toScreen = placement.toScreen.About(rect.origin * placement.size, scale, angle);
  }
  ForEachWidget(object, [&](Widget& widget) {
    widget.OnLayout(placement);
    if (purpose == Purpose::Drawing) widget.Restyle(placement);
  });
  return placement;
}

Placement EnterRoot(SceneObject& root, Purpose purpose) {
  const Canvas* canvas = root.Get<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : Canvas().ScaleFactor();
  const Vec2 screen = Screen().Size();
  // The y axis flips here: with a scale of 2 on a screen 1000 pixels high, unit (10, 20) lands on
  // pixel (20, 960).
  const Placement whole{
      .toScreen = {{scale, 0}, {0, -scale}, {0, screen.y}}, .clip = {Vec2(0), screen}, .canvasScale = scale};
  return Enter(RectOf(root), {Vec2(0), screen / scale}, whole, purpose);
}

LayoutGroup* EnabledGroup(const SceneObject& object) {
  auto* group = object.Get<LayoutGroup>();
  return group && group->Enabled() ? group : nullptr;
}

void Visit(SceneObject& object, const Placement& placement, Purpose purpose, const Visitor& visit) {
  if (purpose == Purpose::Drawing && placement.alpha <= 0) return;
  visit(object, placement);
  if (object.Children().empty()) return;

  // The clip is taken back into this object's units, where its children's boxes lie, so a child
  // can be ruled out before any of its widgets run.
  const Box window = placement.toScreen.Inverse()(placement.clip).Grown(kOverhang);
  const auto descend = [&](const Rect& rect, const Box& box) {
    if (placement.clipped && !window.Touches(box.Moved(rect.AnchoredPosition()))) return;
    // A nested canvas is a root of its own, as in UiParent, and takes nothing from the objects
    // around it.
    if (rect.Object().Get<Canvas>()) return;
    Visit(rect.Object(), Enter(rect, box, placement, purpose), purpose, visit);
  };
  if (LayoutGroup* group = EnabledGroup(object)) {
    for (const auto& slot : group->Arrange(placement.size)) {
      // The slot alone rules most rows of a long list out, without a look at the row itself.
      if (!placement.clipped || window.Touches(slot.box) || slot.ignoresLayout) descend(*slot.rect, slot.box);
    }
    return;
  }
  for (SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const Rect& rect = RectOf(*child);
    descend(rect, rect.BoxWithin(placement.size));
  }
}

}  // namespace

std::vector<Ref<Canvas>> CanvasStack::BottomToTop() const {
  auto sorted = _canvases;
  std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
  return sorted;
}

SceneObject* UiParent(const SceneObject& object) { return object.Get<Canvas>() ? nullptr : object.Parent(); }

Placement Locate(SceneObject& object) {
  SceneObject* parent = UiParent(object);
  if (!parent) return EnterRoot(object, Purpose::Input);

  const Placement around = Locate(*parent);
  const Rect& rect = RectOf(object);
  if (LayoutGroup* group = EnabledGroup(*parent)) {
    // A slot from the group overrides the rectangle's own box; an object that got no slot falls
    // through to BoxWithin.
    for (const auto& slot : group->Arrange(around.size)) {
      if (slot.rect == &rect) return Enter(rect, slot.box, around, Purpose::Input);
    }
  }
  return Enter(rect, rect.BoxWithin(around.size), around, Purpose::Input);
}

void VisitScreen(Purpose purpose, const Visitor& visit) {
  for (const auto& canvas : SystemOfRun<CanvasStack>().BottomToTop())
    Visit(canvas->Object(), EnterRoot(canvas->Object(), purpose), purpose, visit);
}

}  // namespace kesto::ui
