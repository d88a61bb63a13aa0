#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {

// The skin of that id, standing on the parent's origin. A skin is always shown in the same paint.
void AddStoreCar(SceneObject& parent, int id);
// A round stage for a show car, with its top at the parent's origin.
void AddPodium(SceneObject& parent);
// The view that shows a car on the podium.
inline const Vec3 kPodiumViewEuler{18, 232, 0}, kPodiumFocus{0, 1.3f, 0};
inline constexpr float kPodiumViewSize = 3.65f;
inline constexpr int kPodiumPictureWidth = 840, kPodiumPictureHeight = 600;

// Pictures of the catalogues' entries, by id. Only an environment's is opaque.
TexturePtr CarTilePicture(int id);
TexturePtr CarOnPodiumPicture(int id);
TexturePtr EnvironmentPicture(int id, Vec2 size);

}  // namespace kesto::tow
