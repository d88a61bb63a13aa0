// For previewing screens at a device's resolution. Each of the two shares its object with a canvas.
#pragma once

#include "engine/ui/image.h"

namespace kesto {

struct MobileDeviceSpecs;

class UIKestoEditableCanvas final : public Behaviour {
 public:
  // Also changes the scene's frame canvas, if it has one.
  void ChangeDeviceType(const MobileDeviceSpecs& specs);
};

class UIMobileDeviceFrameCanvas final : public Behaviour {
 public:
  Ref<ui::Image> frameImage;

  // Shows the device's frame at the picture's own size.
  void ChangeDeviceType(const MobileDeviceSpecs& specs);
};

}  // namespace kesto
