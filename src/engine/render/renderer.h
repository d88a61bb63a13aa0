#pragma once

#include <optional>

#include "engine/render/mesh_drawer.h"
#include "engine/render/render_threads.h"
#include "engine/render/view.h"

namespace kesto {

// Turns views into pictures with shadows and smoothed edges. It is tuned for software GL: light is worked
// out per vertex, and a pixel costs one shadow look-up. Lives within one GL context.
class Renderer {
 public:
  Renderer();

  struct Patched {
    // Holds the whole picture. It may be multisampled, unless asked otherwise, and then it can only be copied
    // to the same place in the window.
    unsigned framebuffer;
    // Drawn anew, as they differed from the last picture; grown to whole pixels.
    std::vector<PictureArea> redrawn;
  };
  Patched DrawForScreen(View view, bool elsewhere);
  // Into a texture of the view's size, top row first. `shown` is the view whose picture the texture holds,
  // if any: only what differs from it is drawn anew, and it becomes `view`. Answers whether anything was.
  bool DrawToTexture(View view, unsigned texture, std::optional<View>& shown);
  // Once the frame before has been finished, and before this one is drawn.
  void BeginFrame() { _threads.BeginFrame(); }
  // Before a batch of the caller's own that draws this share of a picture, from 0 to 1.
  void FitThreadsTo(float share) { _threads.Fit(share); }

 private:
  struct Target {
    GlObject framebuffer, color, depth;
    glm::ivec2 size{0};
    bool fineDepth = false;

    // Only a multisampled target has depth.
    void Allocate(glm::ivec2 newSize, int samples, unsigned colorFormat, bool withFineDepth = false);
  };

  // What the shadow map was last drawn with. It serves a later picture as it stands when that needs only
  // casters that it holds, and all that it holds are still there, unmoved, under the same sun.
  struct ShadowMapContents {
    Mat4 sunProjection{0};
    DrawList casters;

    bool Serves(const std::vector<const DrawItem*>& needed, const Mat4& projection,
                const DrawList& items) const;
  };

  static std::vector<PictureArea> Changes(const std::optional<View>& shown, const View& view);
  // Whether a multisampled target of the format can be copied to the window, which resolves it there.
  static bool WindowTakesMultisampled(unsigned colorFormat);
  // Grows the areas to whole pixels. Resolves them into the framebuffer, unless that is 0.
  void Draw(const View& view, std::vector<PictureArea>& areas, bool topRowFirst, Target& multisampled,
            unsigned framebuffer);
  // Answers whether the target was made anew, which loses what it held.
  static bool BindMultisampled(Target& target, const View& view, unsigned colorFormat);
  void DrawShadowMap(const Mat4& sunProjection, const std::vector<const DrawItem*>& casters);
  void DrawMeshes(const View& view, const Mat4& viewProjection, const Mat4& sunProjection);

  GlObject _surfaceProgram, _flatProgram;
  GlObject _shadowMap{GlObject::Kind::Texture}, _shadowFramebuffer{GlObject::Kind::Framebuffer};
  ShadowMapContents _inShadowMap;
  MeshDrawer _meshes;
  // The screen's picture stays in its multisampled target, so that a frame need not resolve it into a
  // picture of its own only to copy that on. Textures are drawn in the corner of another, which has alpha.
  Target _screenMultisampled, _textureMultisampled, _screenPicture;
  unsigned _screenFormat;
  bool _windowTakesMultisampled, _screenResolved = false;
  std::optional<View> _screenView;
  RenderThreads _threads;
};

}  // namespace kesto
