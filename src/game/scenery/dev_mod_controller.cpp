/*
 * Steps the main camera through its presets, by button or key, and holds the creative build's
 * switch. The first instance to wake claims the static reference, and a later one destroys itself
 * while that is set. As long as no button is known, each update looks for one by tag and hooks it
 * up when found.
 */
#include "game/scenery/dev_mod_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/puzzle/level_flow.h"

namespace kesto::tow {

void DevModController::OnWake() {
  if (instance) return Object().Destroy();
  instance = this;
}

void DevModController::OnStart() {
  _devMod = LevelFlow::InScene().IsCreativeBuild;
  if (camButton) camButton->Clicked.Add(this, &DevModController::ChangeCam);
}

void DevModController::OnUpdate() {
  if (const SceneObject* tagged = camButton ? nullptr : Scene().FindByTag("CamButton")) {
    camButton = tagged->Get<ui::Button>();
    camButton->Clicked.Add(this, &DevModController::ChangeCam);
  }
  if (Input().KeyWentDown("Q")) ChangeCam();
}

void DevModController::ChangeCam() {
  // Advances before it applies: the first press shows preset 1, and from preset 3, (3 + 1) % 4
  // leads back to 0.
  _choosedCamIndex = (_choosedCamIndex + 1) % presets.size();
  const CameraPreset& preset = presets[_choosedCamIndex];
  Camera& camera = *Camera::Main();
  camera.nearClip = -42;
  camera.Object().SetLocalPosition(preset.position).SetLocalEuler(preset.rotation);
  // A preset without a size keeps the camera's current one.
  camera.orthographicSize = preset.orthographicSize.value_or(camera.orthographicSize);
}

}  // namespace kesto::tow
