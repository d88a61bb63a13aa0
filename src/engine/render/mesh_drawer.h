#pragma once

#include <vector>

#include "engine/render/coverage.h"

namespace kesto {

// Sorts a draw list into passes and draws each with one instanced call per mesh. Needs a current context.
class MeshDrawer {
 public:
  enum class Pass { Shadow, Opaque, Outline, Outlined, SeeThrough, Count };

  // GLSL that declares the vertex inputs, and WorldPosition() and WorldNormal().
  static const char* const kVertexInputs;

  // In the mesh's own space, at any weight of its blend shape. Uploads the mesh if that is still to do.
  static const Bounds& BoundsOf(const Mesh& mesh);

  // Leaves out what cannot affect the area.
  void Prepare(const View& view, const PictureArea& area);
  // With the program and state that the caller has set.
  void Draw(Pass pass) const;

 private:
  struct Batch {
    const Mesh* mesh;
    size_t first, count;
  };

  static void Upload(const Mesh& mesh);

  GlObject _instances{GlObject::Kind::Buffer};
  std::vector<Batch> _batches[static_cast<int>(Pass::Count)];
};

}  // namespace kesto
