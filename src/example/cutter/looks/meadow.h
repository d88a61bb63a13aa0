#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::example {

// The zones fall along the y axis, out of one pipe and into another. The lumberjack stands to their right.
inline constexpr float kLineHeight = -10;
inline constexpr Vec3 kLineFrom{-3.4f, kLineHeight, -1.42f}, kLineTo{3.4f, kLineHeight, -1.42f};
inline constexpr Vec3 kShoulder{4.7f, kLineHeight + 0.7f, -1.5f};
inline constexpr Vec3 kHand{-1, -0.1f, 0};  // From the shoulder.

// The camera, the sun and all that stands still.
void BuildMeadow();
void AddArm(SceneObject& shoulder);

}  // namespace kesto::example
