#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::example {

inline constexpr float kZoneWidth = 2.6f;
// A zone's collider reaches out to the cut line, which runs just in front of what is drawn.
inline constexpr float kZoneDepth = 3;

// White zones are grumpy marble, coloured ones happy jelly.
void DressAsMarble(SceneObject& zone);
void DressAsJelly(SceneObject& zone);
// A burst of jelly that removes itself.
void BuildSplash(SceneObject& effect);

}  // namespace kesto::example
