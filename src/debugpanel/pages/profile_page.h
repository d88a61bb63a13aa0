#pragma once

#include <string>

#include "debugpanel/frame/fps_counter.h"
#include "debugpanel/process/memory_figures.h"

namespace kesto::debugpanel {

// The device's advertising identity, written once, and the frame time and memory, written every frame.
class ProfilePageElement : public Behaviour {
 public:
  Ref<ui::Label> memoryText, deviceInfoText;

  void OnKestoSDKStarted();
  static std::string FiguresText(const SmoothedFrameTime& frameTime, const MemoryFigures& memory);

 private:
  void OnStart() override;
  void OnUpdate() override;

  SmoothedFrameTime _frameTime;
};

}  // namespace kesto::debugpanel
