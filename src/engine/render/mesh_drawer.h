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

  // The items whose shadows can fall into the areas, in the order in which they are best drawn.
  static std::vector<const DrawItem*> ShadowCasters(const View& view, const std::vector<PictureArea>& areas);
  // Each replaces what was prepared before. The second leaves out what cannot affect the area.
  void PrepareShadowPass(const std::vector<const DrawItem*>& casters);
  void PrepareOtherPasses(const View& view, const PictureArea& area);
  // With the program and state that the caller has set.
  void Draw(Pass pass);

 private:
  struct Batch {
    const Mesh* mesh;
    size_t first, count;
    // Runs of the mesh's indices, as first and count, when only they need drawing.
    std::vector<std::pair<int, int>> runs;
  };

  static void Upload(const Mesh& mesh);
  static std::vector<Mesh::Part> Parts(const Geometry& geometry, const Bounds& whole);
  // Leaves out the parts of single meshes that lie outside the area, when there is one.
  void Prepare(const std::map<Pass, std::vector<const DrawItem*>>& passes, const Coverage* coverage = nullptr,
               const PictureArea* area = nullptr);

  GlObject _instances{GlObject::Kind::Buffer};
  std::map<Pass, std::vector<Batch>> _batches;
  // Rasteriser threads are set going early only where there are pixels enough to keep them busy.
  bool _flushEarly = true;
};

}  // namespace kesto
