/*
 * Builds a model in the live scene just long enough to collect what it draws, then returns a
 * texture that paints those items later. The painter runs when the texture's Handle is first
 * called, and only then does Frame set up an orthographic camera around the items. A map of weak
 * pointers lets callers share a picture without the map keeping it alive.
 */
#include "engine/render/still_picture.h"

#include <map>

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/run_local.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_graph.h"

namespace kesto {
namespace {

constexpr float kMargin = 1.04f;
// A screen narrower than this, in pixels, gets pictures that are smaller in proportion.
constexpr float kFullSizeScreen = 1000;

RunLocal<std::map<std::string, std::weak_ptr<Texture>>> pictures;

View Frame(const DrawList& items, const StillOptions& options, glm::ivec2 size) {
  const Quat rotation = FromEuler(options.viewEuler);
  const Mat4 toCamera = glm::mat4_cast(glm::inverse(rotation));
  Bounds seen;
  for (const DrawItem& item : items) {
    const Mat4 matrix = toCamera * item.matrix;
    for (const Vertex& vertex : item.mesh->Build().vertices) seen.Include(matrix * Vec4(vertex.position, 1));
  }

  const float aspect = static_cast<float>(options.width) / options.height;
  const bool fits = options.viewSize <= 0;
  const Vec3 center = fits ? seen.Center() : Vec3(toCamera * Vec4(options.focus, 1));
  // Taking the larger of the height and the width over the aspect makes both fit: a model 6 wide
  // and 2 high in a 512 by 256 picture gives max(2, 3) / 2 * 1.04 = 1.56, so half is 3.12 by 1.56.
  const Vec2 half = Vec2(aspect, 1) *
                    (fits ? std::max(seen.Size().y, seen.Size().x / aspect) / 2 * kMargin : options.viewSize);
  View view{.size = size, .background = options.background, .items = items};
  view.viewProjection = glm::orthoLH_NO(center.x - half.x, center.x + half.x, center.y - half.y,
                                        center.y + half.y, seen.min.z - 1, seen.max.z + 1) *
                        toCamera;
  view.LightOverShoulder(rotation);
  // The bounds are in camera space, so their centre is turned back into the world, where focus
  // already is.
  view.shadowCenter = fits ? rotation * seen.Center() : options.focus;
  view.shadowRadius = fits ? glm::length(seen.Size()) / 2 : 2 * glm::length(half);
  return view;
}

}  // namespace

TexturePtr StillPicture(const std::string& name, const std::function<void(SceneObject&)>& build,
                        const StillOptions& options) {
  // A new entry, or one whose picture has been released, locks to null and is filled again below.
  std::weak_ptr<Texture>& shared = (*pictures)[fmt::format("{} {}x{}", name, options.width, options.height)];
  if (TexturePtr picture = shared.lock()) return picture;

  SceneObject& model = Scene().Create(name);
  build(model);
  DrawList items;
  CollectDrawItems(model, kAllLayers, items);
  model.DestroyNow();

  // A screen 500 pixels wide halves 256 by 256 to 128 by 128.
  const glm::ivec2 asked =
      glm::ceil(Vec2(options.width, options.height) * std::min(1.f, Screen().Size().x / kFullSizeScreen));
  const glm::ivec2 size = Screen().PictureSize(asked.x, asked.y);
  // Captures by value, as it runs after this call has returned.
  const auto paint = [items, options, size](unsigned texture) {
    std::optional<View> blank;
    return Screen().SceneRenderer().DrawToTexture(Frame(items, options, size), texture, blank);
  };
  auto picture = std::make_shared<Texture>(size.x, size.y, paint, Texture::Repaint::Never);
  shared = picture;
  return picture;
}

TexturePtr StillPicture(const std::string& templateName, const StillOptions& options) {
  return StillPicture(
      templateName, [&](SceneObject& model) { Scene().Instantiate(templateName, &model); }, options);
}

}  // namespace kesto
