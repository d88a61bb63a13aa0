#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gl_object.h"

namespace kesto {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color;
  float paint = 1;      // How far the material's colour tints it.
  float glow = 0;       // 1 shows the colour whatever the light.
  Vec3 blendOffset{0};  // Its move at the blend shape's full weight.
};

struct Bounds {
  Vec3 min{1e30f}, max{-1e30f};

  void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  // Each of the three low bits of `index` chooses a side.
  Vec3 Corner(int index) const {
    return {(index & 1 ? max : min).x, (index & 2 ? max : min).y, (index & 4 ? max : min).z};
  }
};

// Triangles whose front is the side that cross(b - a, c - a) points to.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Geometry that never changes, shared by whatever draws it. It is built when first needed, so a run that
// draws nothing builds nothing. MeshBuilder makes the geometry. Main thread only.
class Mesh {
 public:
  explicit Mesh(std::function<Geometry()> build) : _build(std::move(build)) {}

  // Makes the geometry anew: only the GPU keeps a copy.
  Geometry Build() const { return _build(); }

 private:
  friend class MeshDrawer;

  // A run of a large mesh's triangles, in the order in which they are drawn.
  struct Part {
    int firstIndex, indexCount;
    Bounds bounds;
  };
  struct Uploaded {
    GlObject vertexArray, vertices, indices;
    int indexCount = 0;
    Bounds bounds;
    std::vector<Part> parts;  // Empty for a mesh too small to be drawn in part.
  };

  std::function<Geometry()> _build;
  mutable Uploaded _uploaded;
};

using MeshPtr = std::shared_ptr<const Mesh>;

class MeshBuilder;

// The one mesh of that name for the whole process. `build` runs later, if at all: capture by value, and
// put into the name everything that it depends on.
//   SharedMesh("axe", [](MeshBuilder& mesh) { mesh.Colored(kSteel).Box({0, 1, 0}, {2, 1, 0.3f}, 0.1f); })
MeshPtr SharedMesh(const std::string& name, std::function<void(MeshBuilder&)> build);

// White shapes one unit across, centred on the origin. The cylinder stands along y.
MeshPtr CubeMesh();
MeshPtr SphereMesh();
MeshPtr CylinderMesh();

}  // namespace kesto
