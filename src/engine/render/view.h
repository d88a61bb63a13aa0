#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sun.h"

namespace kesto {

// All that one picture depends on, taken out of the scene.
struct View {
  glm::ivec2 size{1};
  Color background;
  Mat4 viewProjection{1};
  Lighting lighting;
  Vec3 toSun{0, 1, 0};
  Vec3 shadowCenter{0};
  float shadowRadius = 0;
  DrawList items;

  // For a picture that has no sun.
  void LightOverShoulder(Quat cameraRotation) {
    toSun = cameraRotation * glm::normalize(Vec3(-0.45f, 0.75f, -0.6f));
  }
};

}  // namespace kesto
