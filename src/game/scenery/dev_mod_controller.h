#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kesto::ui {
class Button;
}

namespace kesto::tow {

// The creative build's switch, and the camera presets for its recordings, which the button tagged
// "CamButton" and the Q key go through.
class DevModController : public Behaviour {
 public:
  struct CameraPreset {
    Vec3 position{0}, rotation{0};
    std::optional<float> orthographicSize;
  };

  static inline Ref<DevModController> instance;

  std::array<CameraPreset, 4> presets;
  Ref<ui::Button> camButton;

  // In a level it takes the mode from the level flow when it starts.
  explicit DevModController(bool devMod = false) : _devMod(devMod) {}

  bool DevMod() const { return _devMod; }
  void ChangeCam();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  bool _devMod;
  size_t _choosedCamIndex = 0;
};

}  // namespace kesto::tow
