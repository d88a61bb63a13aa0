#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace kesto {

// Sorts a draw list into passes and draws each with one instanced call per mesh. Needs a current context.
class MeshDrawer {
 public:
  enum class Pass { Shadow, Opaque, Outline, SeeThrough, Count };

  // GLSL that declares the vertex inputs, and WorldPosition() and WorldNormal().
  static const char* const kVertexInputs;

  // Leaves out what lies outside the picture, or for shadows outside the sun's. The list must outlive the draws.
  void Prepare(const DrawList& items, const Mat4& viewProjection, const Mat4* sunProjection);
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
