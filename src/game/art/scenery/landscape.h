#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "game/art/shapes.h"

namespace kesto::tow::art {

// A model that stands on y = 0. Its front looks along +x: towards the road, from the far side.
struct Prop {
  const char* name;
  float radius;  // Of the ground it takes.
  void (*build)(MeshBuilder& mesh);
};

struct Placing {
  float yaw = 0;
  float scale = 1;
  Color tint = kWhite;
};

struct GroundColors {
  Color land, blotches, road, kerb;
};

// Builds an environment around the road. Points are (x, z). The game's camera sees a strip that crosses the
// road: on the far side x from -8 to -35 and z from -15 to 60, on the near side x from 18 to 40 and z from
// -50 to 10, where only low things leave the queue in view.
class Landscape {
 public:
  explicit Landscape(SceneObject& root) : _root(root) {}

  // Lays the land and the road, then `features` (fields, water) at heights from 0.06 up.
  void Ground(const GroundColors& colors, void (*features)(MeshBuilder& mesh));
  void Put(const Prop& prop, Vec2 at, const Placing& placing = {});
  // `count` of them, evenly from one point to the other.
  void Row(const Prop& prop, Vec2 from, Vec2 to, int count, const Placing& placing = {});
  // Keeps Scatter out of a rectangle.
  void Reserve(Vec2 low, Vec2 high);
  // Keeps Scatter nearer than `along` into the camera's view, beyond which the plan and the buttons cover
  // what stands.
  void ClearBeyond(float along) { _farthest = along; }
  // On free ground, and the same in every run.
  void Scatter(const Prop& prop, int count, const std::vector<Color>& tints = {kWhite});

 private:
  struct Area {
    Vec2 low, high;
  };

  bool IsFree(Vec2 at, float radius) const;

  SceneObject& _root;
  std::vector<Area> _taken;
  float _farthest = 1e9f;
  Random _random{7};
};

// A pool or a drift: an ellipse with an uneven edge.
Outline BlobOutline(Vec2 center, Vec2 radii);

}  // namespace kesto::tow::art
