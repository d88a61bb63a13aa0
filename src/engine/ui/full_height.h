#pragma once

#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace kesto::ui {

// Beside a canvas that has no height to spare: on a screen wider than the design, it scales by height alone.
class FullHeight : public Behaviour {
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    Canvas& canvas = *Object().Get<Canvas>();
    const Vec2 ratio = Screen().Size() / canvas.referenceResolution;
    canvas.matchWidthOrHeight = ratio.x > ratio.y ? 1 : Canvas().matchWidthOrHeight;
  }
};

}  // namespace kesto::ui
