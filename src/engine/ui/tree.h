// The walk that lays the UI out. Nothing is laid out ahead of need: a frame that neither draws nor is
// pressed costs nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas.h"

namespace kesto::ui {

// The run's live canvases.
class CanvasStack {
 public:
  void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
  void Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }
  std::vector<Ref<Canvas>> BottomToTop() const;

 private:
  std::vector<Ref<Canvas>> _canvases;
};

template <class F>
void ForEachWidget(const SceneObject& object, F visit) {
  for (const auto& behaviour : object.Behaviours()) {
    if (auto* widget = dynamic_cast<Widget*>(behaviour.get()); widget && widget->Enabled()) visit(*widget);
  }
}

// The parent, or null for a canvas.
SceneObject* UiParent(const SceneObject& object);

// Lays out one object, active or not, and its ancestors.
Placement Locate(SceneObject& object);

enum class Purpose { Input, Drawing };
using Visitor = std::function<void(SceneObject&, const Placement&)>;
// Every active UI object that is not clipped away, bottom to top. The visitor must not change the scene.
void VisitScreen(Purpose purpose, const Visitor& visit);

}  // namespace kesto::ui
