// The game's 3D looks. Nothing here has a collider or changes a rule; game/level/layout.h has the measures.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/level/level_data.h"

namespace kesto {
class Camera;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
}  // namespace kesto

namespace kesto::tow::art {

// The camera looks down from the right and the rear, flat enough to see all of the lower deck's floor beside
// the upper one, and daylight between a raised ramp and the roof of the car under it.
inline const Vec3 kViewEuler{25, -30, 0};

// Registers the templates that the car and environment catalogues name.
void RegisterTemplates();

// Creates the main camera and the sun.
Camera& BuildStage();
// Aims the camera so that the level's truck and queue fill the screen between the panels.
void FrameLevel(Camera& camera, const LevelData& level);

// The markings of the apron, the queue's lane and the pick position; on a special level also its scenery.
void DressYard(SceneObject& yard, const LevelData& level);
// All of the truck that is not a slot: cab, frame, posts, rails and wheels.
void DressTruck(SceneObject& truck, const LevelData& level);

struct SlotLook {
  SceneObject* highlight = nullptr;
  // Has room to bob three units down from where it appears.
  SceneObject* arrow = nullptr;
  // A ramp's floor, which its blend shape lengthens.
  MeshRenderer* reverseMesh = nullptr;
};
// `model` has the truck's axes while the slot is level. Its origin is on the floor's top: at the hinge of a
// ramp or the bridge, whose floors reach back along -z, and in the middle of any other slot.
SlotLook DressSlot(SceneObject& model, const SlotData& slot);

// Not playing yet.
ParticleSystem& AddExhaust(SceneObject& car);
std::vector<ParticleSystem*> AddConfetti(SceneObject& parent);

}  // namespace kesto::tow::art
