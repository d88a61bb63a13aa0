#pragma once

#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow::art {

// A pair of wheels that stand on y = 0.
struct Axle {
  float z;
  float radius = 0.72f;
  float width = 0.66f;
  float reach = 1.8f;  // From the middle to a wheel's outer face.
};

// Centred on its hub, with the outer face towards +x.
void AddWheel(MeshBuilder& mesh, float radius, float width);

// Adds a child whose wheels roll as it is moved.
void AddAxle(SceneObject& vehicle, const Axle& axle);

}  // namespace kesto::tow::art
