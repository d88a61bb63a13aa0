#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace kesto {

struct Material {
  // Tints the mesh's painted vertices. An alpha below 1 makes the whole mesh see-through and shadowless.
  Color color = kWhite;
  bool lit = true;
  bool castsShadow = true;
  // A rim around the silhouette, in world units.
  float outlineWidth = 0;
  Color outlineColor = kWhite;

  bool operator==(const Material&) const = default;
};

// One mesh at one place in a picture.
struct DrawItem {
  MeshPtr mesh;
  Mat4 matrix{1};
  Material material;
  float blend = 0;  // The blend shape's share, from 0 to 1.

  bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

// A behaviour that cameras see while it is live.
class Drawable : public Behaviour {
 public:
  virtual void Submit(DrawList& list) const = 0;
};

// Adds what is drawn of an object and its descendants on the given layers.
void CollectDrawItems(const SceneObject& root, LayerMask layers, DrawList& list);

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(MeshPtr shown = nullptr, Material look = {})
      : mesh(std::move(shown)), material(look) {}

  MeshPtr mesh;
  Material material;
  // Of the mesh's blend shape, from 0 to 100.
  float blendShapeWeight = 0;

  void Submit(DrawList& list) const override;
};

// A straight unlit line between two points in world space.
class LineRenderer : public Drawable {
 public:
  Vec3 from{0}, to{0};
  float width = 0.1f;
  Color color = kWhite;

  void Submit(DrawList& list) const override;
};

// Adds a child, on its parent's layer, that shows a mesh.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, Material material = {},
                      Vec3 localPosition = Vec3(0));

}  // namespace kesto
