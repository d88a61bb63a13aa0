/*
 * Turns a camera's settings and its object's pose into a matrix, screen positions, rays and the
 * View that gets drawn. ViewProjection is the base of the rest, and takes its aspect from the
 * target texture if there is one, else from the screen. Enabled cameras stand in a list for the
 * run, oldest first, from which the main one is picked.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/run_local.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_graph.h"

namespace kesto {
namespace {

RunLocal<std::vector<Camera*>> liveCameras;

}  // namespace

Camera* Camera::Main() {
  const auto found =
      std::ranges::find_if(*liveCameras, [](const Camera* camera) { return !camera->_target; });
  return found == liveCameras->end() ? nullptr : *found;
}

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*liveCameras, this); }

Vec2 Camera::PixelSize() const {
  return _target ? Vec2(_target->Width(), _target->Height()) : Screen().Size();
}

Mat4 Camera::ViewProjection() const {
  const float aspect = PixelSize().x / PixelSize().y;
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * nearClip;
  // At an aspect of 0.5 and a narrowestAspect of 0.75 both halves grow by 1.5, so the width seen
  // is that of a 0.75 screen.
  const Vec2 half = Vec2(aspect, 1) * halfHeight * std::max(1.f, narrowestAspect / aspect);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                   : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), aspect, nearClip, farClip);
  Mat4 pose = Object().DrawMatrix();
  // Takes the object's scale out of the pose, which would otherwise scale the picture too.
  for (int axis = 0; axis < 3; ++axis) pose[axis] = glm::normalize(pose[axis]);
  return projection * glm::inverse(pose);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  return (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * PixelSize();
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  const Vec2 onPlane = (pixel / PixelSize() * 2.f - 1.f) * Vec2(1, -1);
  // Inverted in doubles, as a far plane thousands of times the near distance leaves floats too few
  // digits.
  const glm::dmat4 toWorld = glm::inverse(glm::dmat4(ViewProjection()));
  const auto atDepth = [&](double depth) {
    const glm::dvec4 point = toWorld * glm::dvec4(onPlane, depth, 1);
    return Vec3(point / point.w);
  };
  return {atDepth(-1), glm::normalize(atDepth(0.99) - atDepth(-1))};
}

View Camera::Look() const {
  View view{.size = PixelSize(), .background = background, .viewProjection = ViewProjection()};
  if (const Sun* sun = Sun::SeenOn(layers)) {
    view.lighting = sun->lighting;
    view.toSun = -sun->Object().Forward();
    view.shadowCenter = sun->Object().Position();
    view.shadowRadius = sun->shadowRadius;
  } else {
    view.LightOverShoulder(Object().Rotation());
  }
  view.items.reserve(_itemsSeen);
  for (const SceneObject* root : Scene().Roots()) CollectDrawItems(*root, layers, view.items);
  _itemsSeen = view.items.size();
  return view;
}

TexturePtr Camera::RenderToTexture(int width, int height) {
  background = kTransparent;
  const glm::ivec2 size = Screen().PictureSize(width, height);
  const auto paint = [camera = Ref<Camera>(this), size,
                      shown = std::optional<View>()](unsigned texture) mutable {
    // A texture outlives its camera's use of it: it turns transparent when the camera is gone, not
    // live, or now draws at another size.
    const bool filming = camera && camera->IsLive() && glm::ivec2(camera->PixelSize()) == size;
    return Screen().SceneRenderer().DrawToTexture(
        filming ? camera->Look() : View{.size = size, .background = kTransparent}, texture, shown);
  };
  return _target = std::make_shared<Texture>(size.x, size.y, paint, Texture::Repaint::EveryFrame);
}

}  // namespace kesto
