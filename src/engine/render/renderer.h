#pragma once

#include <optional>

#include "engine/render/mesh_drawer.h"
#include "engine/render/view.h"

namespace kesto {

// Turns views into pictures with shadows and smoothed edges. It is tuned for software GL: light is worked
// out per vertex, and a pixel costs one shadow look-up. Lives within one GL context.
class Renderer {
 public:
  Renderer();

  struct Patched {
    unsigned framebuffer;  // Holds the whole picture.
    // Drawn anew, as they differed from the last picture; grown to whole pixels.
    std::vector<PictureArea> redrawn;
  };
  Patched DrawForScreen(View view);
  // Into a texture of the view's size, top row first. `shown` is the view whose picture the texture holds,
  // if any: only what differs from it is drawn anew, and it becomes `view`. Answers whether anything was.
  bool DrawToTexture(View view, unsigned texture, std::optional<View>& shown);

 private:
  struct Target {
    GlObject framebuffer, color, depth;
    glm::ivec2 size{0};
    bool fineDepth = false;

    // Only a multisampled target has depth.
    void Allocate(glm::ivec2 newSize, int samples, bool withFineDepth = false);
  };

  static std::vector<PictureArea> Changes(const std::optional<View>& shown, const View& view);
  // Grows the areas to whole pixels.
  void Draw(const View& view, std::vector<PictureArea>& areas, bool topRowFirst, unsigned framebuffer);
  void BindMultisampled(const View& view);
  void DrawShadowMap(const Mat4& sunProjection);
  void DrawMeshes(const View& view, const Mat4& viewProjection, const Mat4& sunProjection);

  GlObject _surfaceProgram, _flatProgram;
  GlObject _shadowMap{GlObject::Kind::Texture}, _shadowFramebuffer{GlObject::Kind::Framebuffer};
  MeshDrawer _meshes;
  Target _multisampled, _screenPicture;
  std::optional<View> _screenView;
};

}  // namespace kesto
