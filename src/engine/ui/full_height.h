#pragma once

#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace kesto::ui {

// Beside a canvas that has no height to spare: on a screen wider than the design, it scales mostly by
// height. Not by height alone, as the banner, which it must clear, grows with the width.
class FullHeight : public Behaviour {
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    Canvas& canvas = *Object().Get<Canvas>();
    const Vec2 ratio = Screen().Size() / canvas.referenceResolution;
    canvas.matchWidthOrHeight = ratio.x > ratio.y ? 0.8f : Canvas().matchWidthOrHeight;
  }
};

}  // namespace kesto::ui
