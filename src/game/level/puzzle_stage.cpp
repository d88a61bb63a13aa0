/*
 * Creates the objects that levels share and aims the camera presets at a level's truck.
 * BuildPuzzleStage() must run before AimCameraPresets(), which looks up the DevModController that
 * it makes.
 */
#include "game/level/puzzle_stage.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_graph.h"
#include "game/art/art.h"
#include "game/audio/haptic_manager.h"
#include "game/level/layout.h"
#include "game/level/level_data.h"
#include "game/puzzle/click_manager.h"
#include "game/scenery/dev_mod_controller.h"
#include "game/scenery/effects.h"
#include "game/scenery/markers.h"

namespace kesto::tow {
namespace {

// Steps back 110 from the focus against the view direction, so the focus is in the middle of the
// view whatever the angles. Without a size the preset's size stays empty.
DevModController::CameraPreset Preset(Vec3 focus, float pitch, float yaw, std::optional<float> size = {}) {
  constexpr float kDistance = 110;
  const Vec3 rotation{pitch, yaw, 0};
  return {focus - FromEuler(rotation) * kForward * kDistance, rotation, size};
}

}  // namespace

void BuildPuzzleStage() {
  art::BuildStage();
  // Only slots and cars are in the mask; the obstacle layer is left out.
  Scene().Create("Input").Add<ClickManager>().layerMask =
      MaskOf(layout::kSlotLayer) | MaskOf(layout::kCarLayer);
  Scene().Create("Haptics").Add<HapticManager>();
  Scene().Create("Mods").Add<ModManager>();

  SceneObject& effects = Scene().Create("Effects");
  const std::vector<ParticleSystem*> confetti = art::AddConfetti(effects);
  effects.Add<FXController>().confetti.assign(confetti.begin(), confetti.end());
  Scene().Create("Dev Mode").Add<DevModController>();
}

// Replaces all presets, so it is called for each level built. With three columns the focus is at z
// = 27.9 / 2 - 1 = 12.95.
void AimCameraPresets(const LevelData& level) {
  // A little behind the middle of the deck, towards the queue.
  const Vec3 focus{3, 4, layout::ColumnFront(level.Columns()) / 2 - 1};
  // Wide, from low down, from the front, and nearer.
  Scene().Find<DevModController>()->presets = {Preset(focus, 35, -35, 71), Preset(focus, 22, -29),
                                               Preset(focus, 36, -157), Preset(focus, 38, -30, 53.9f)};
}

}  // namespace kesto::tow
