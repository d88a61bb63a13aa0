#pragma once

#include <map>
#include <vector>

#include "engine/render/coverage.h"

namespace kesto {

// Sorts a draw list into passes and draws each with one instanced call per mesh. Needs a current context.
class MeshDrawer {
 public:
  enum class Pass { Shadow, Opaque, Outline, Outlined, SeeThrough };

  // GLSL that declares the vertex inputs, and WorldPosition() and WorldNormal().
  static const char* const kVertexInputs;

  // In the mesh's own space, at any weight of its blend shape. Uploads the mesh if that is still to do.
  static const Bounds& BoundsOf(const Mesh& mesh);

  // Each replaces what was prepared before, and leaves out what cannot affect the areas.
  void PrepareShadowPass(const View& view, const std::vector<PictureArea>& areas);
  void PrepareOtherPasses(const View& view, const PictureArea& area);
  // With the program and state that the caller has set.
  void Draw(Pass pass);

 private:
  struct Batch {
    const Mesh* mesh;
    size_t first, count;
  };

  static void Upload(const Mesh& mesh);
  void Prepare(const std::map<Pass, std::vector<const DrawItem*>>& passes);

  GlObject _instances{GlObject::Kind::Buffer};
  std::map<Pass, std::vector<Batch>> _batches;
};

}  // namespace kesto
