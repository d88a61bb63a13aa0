#pragma once

#include "engine/ui/label.h"

namespace kesto::debugpanel {

// A running average of the unscaled frame time. It climbs from 0, so the first rates are too high.
class SmoothedFrameTime {
 public:
  void AddThisFrame();
  float Milliseconds() const { return _seconds * 1000; }
  float FramesPerSecond() const { return _seconds > 0 ? 1 / _seconds : 0; }

 private:
  float _seconds = 0;
};

// The frame rate, floating over the game. A click switches it off, and then it cannot be dragged.
class FPSCounter : public ui::Widget {
 public:
  // What a drag moves.
  Ref<ui::Rect> parentRect;
  Ref<ui::Label> counterText;

  void OnFpsCounterClicked();
  bool HandlesDrag(ui::Axis) const override { return true; }
  void OnDrag(const ui::PointerEvent& event) override;

 private:
  void OnUpdate() override;

  SmoothedFrameTime _frameTime;
  bool _shown = true;
};

}  // namespace kesto::debugpanel
