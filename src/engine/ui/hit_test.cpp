/*
 * Takes a fresh snapshot of the screen's objects for a query and answers it by scanning that list,
 * in which a later entry lies above an earlier one. Visibility is judged at one point, the middle
 * of what the clip leaves of a box, against the opaque layers above it. Tap points must also pass
 * a second test, that no input-blocking layer of another control lies over them. Nothing is kept
 * between queries, so the object pointers in a snapshot need to last only for one call.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

constexpr float kFaintestVisible = 0.05f;

struct Layer {
  SceneObject* object;
  Placement placement;
  // With several labels on one object, the last one visited is kept.
  Label* label = nullptr;
  bool blocks = false, opaque = false;
};

// The screen's objects, bottom to top.
class Layers {
 public:
  Layers() {
    VisitScreen(Purpose::Input, [this](SceneObject& object, const Placement& placement) {
      Layer& layer = all.emplace_back(Layer{&object, placement});
      ForEachWidget(object, [&](Widget& widget) {
        layer.blocks |= placement.blocksInput && widget.BlocksPointer();
        // Even slight fading of the object lets what is behind show through, so only an alpha of
        // exactly 1 counts.
        if (auto* image = dynamic_cast<Image*>(&widget))
          layer.opaque |= placement.alpha == 1 && image->IsOpaque();
        if (auto* label = dynamic_cast<Label*>(&widget)) layer.label = label;
      });
    });
  }

  // The middle of what shows of a part of the layer.
  static std::optional<Vec2> Middle(const Layer& layer, const Box& part) {
    const Box shown = layer.placement.toScreen(part).Intersection(layer.placement.clip);
    if (shown.IsEmpty() || layer.placement.alpha < kFaintestVisible) return std::nullopt;
    return shown.Center();
  }

  std::optional<Vec2> VisibleTextPoint(const Layer& layer) const {
    if (layer.label->Style().color.a < kFaintestVisible) return std::nullopt;
    const auto point = Middle(layer, layer.label->TextBox(layer.placement.size));
    // Only this one point is tested: a label covered at one end still counts as visible while its
    // middle is clear.
    const bool hidden = point && AnyAbove(layer, *point, [](const Layer& above) { return above.opaque; });
    return hidden ? std::nullopt : point;
  }

  // The parts of one control do not cover each other.
  bool IsCovered(const Layer& layer, Vec2 point) const {
    // Without a press handler the object stands for itself, so its own descendants do not count as
    // covering it.
    const SceneObject* control = PressHandlerOf(layer.object);
    const SceneObject& owner = control ? *control : *layer.object;
    return AnyAbove(layer, point,
                    [&](const Layer& above) { return above.blocks && !above.object->IsUnder(owner); });
  }

  std::vector<Layer> all;

 private:
  template <class Counts>
  bool AnyAbove(const Layer& layer, Vec2 point, Counts counts) const {
    // Steps from the layer's address to the end of the vector, so the layer must be an element of
    // `all` and not a copy.
    return std::any_of(&layer + 1, all.data() + all.size(),
                       [&](const Layer& above) { return counts(above) && above.placement.Contains(point); });
  }
};

bool Reads(const Layer& layer, std::string_view part) {
  return layer.label && layer.label->PlainText().find(part) != std::string::npos;
}

}  // namespace

SceneObject* HitTest(Vec2 point) {
  SceneObject* hit = nullptr;
  const Layers layers;
  for (const Layer& layer : layers.all) {
    // No early exit, as a later match lies higher and must replace this one.
    if (layer.blocks && layer.placement.Contains(point)) hit = layer.object;
  }
  return hit;
}

bool IsPointerOverUi() { return HitTest(Input().PointerPosition()) != nullptr; }

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  const Layers layers;
  for (const Layer& layer : layers.all) {
    if (layer.label && layers.VisibleTextPoint(layer)) texts.push_back(layer.label->PlainText());
  }
  return texts;
}

bool IsTextVisible(std::string_view part) {
  const Layers layers;
  return std::ranges::any_of(
      layers.all, [&](const Layer& layer) { return Reads(layer, part) && layers.VisibleTextPoint(layer); });
}

std::optional<Vec2> TapPointOfText(std::string_view text) {
  std::optional<Vec2> best;
  std::tuple bestRank(false, false);
  const Layers layers;
  for (const Layer& layer : layers.all) {
    const auto point = Reads(layer, text) ? layers.VisibleTextPoint(layer) : std::nullopt;
    if (!point || layers.IsCovered(layer, *point)) continue;
    // Compared from left to right: an exact label off any control (true, false) beats a longer one
    // on a button (false, true). On a tie the later, higher label wins.
    const std::tuple rank(layer.label->PlainText() == text, PressHandlerOf(layer.object) != nullptr);
    if (rank < bestRank) continue;
    best = point;
    bestRank = rank;
  }
  return best;
}

std::optional<Vec2> TapPointOf(const SceneObject& object) {
  const Layers layers;
  const auto layer = std::ranges::find(layers.all, &object, &Layer::object);
  if (layer == layers.all.end()) return std::nullopt;
  const auto point = Layers::Middle(*layer, layer->placement.LocalBox());
  return point && !layers.IsCovered(*layer, *point) ? point : std::nullopt;
}

std::vector<Vec2> TapPointsOfControls() {
  std::vector<Vec2> points;
  const Layers layers;
  for (const Layer& layer : layers.all) {
    // Skips captions and icons, whose handler is an object above them, so a control yields at most
    // one point.
    if (PressHandlerOf(layer.object) != layer.object) continue;
    const auto point = Layers::Middle(layer, layer.placement.LocalBox());
    if (point && !layers.IsCovered(layer, *point)) points.push_back(*point);
  }
  return points;
}

}  // namespace kesto::ui
