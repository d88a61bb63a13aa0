#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_graph.h"
#include "game/art/art.h"
#include "game/art/cars/car_templates.h"
#include "game/art/scenery/environments.h"
#include "game/level/layout.h"

namespace kesto::tow::art {
namespace {

using namespace layout;

constexpr float kPhoneAspect = 9.f / 16;
// The part of the screen that the panels leave to the level, as fractions from the top and of the width.
constexpr float kStageTop = 0.27f, kStageBottom = 0.85f, kStageWidth = 0.95f;
constexpr float kCaptionHeight = 0.035f;  // What a special level adds to its card.
constexpr float kCameraDistance = 130;

// The outermost points of the truck, the pick position and the queue, as the camera sees them.
Bounds SeenExtent(const LevelData& level) {
  const float nose = ColumnFront(level.Columns()) + 8.8f;
  // Until the first car is sent, only the second moves up.
  const Vec3 lastCar = QueuePlace(level.CarCount() - 1);
  const Vec3 points[] = {{3.2f, 0, nose},
                         {-2.8f, 7, nose - 2},
                         kPickPoint + Vec3(-3, -1, -4.5f),
                         // The road that the front car leaves by, so that it is seen to set off.
                         QueuePlace(0) + Vec3(-0.7f, -1, -8.4f),
                         lastCar + Vec3(kCarWidth, 0, kCarLength) / 2.f};
  Bounds seen;
  for (const Vec3 point : points) seen.Include(glm::inverse(FromEuler(kViewEuler)) * point);
  return seen;
}

}  // namespace

void RegisterTemplates() {
  RegisterCarTemplates();
  RegisterEnvironmentTemplates();
}

Camera& BuildStage() {
  // From the camera's side and low enough to reach in under the upper deck.
  Sun& sun = Scene().Create("Sun").SetPosition({-4, 0, 14}).SetEuler({54, -92, 0}).Add<Sun>();
  sun.lighting = {
      .sunlight = {0.39f, 0.34f, 0.24f}, .sky = {0.72f, 0.76f, 0.85f}, .ground = {0.74f, 0.72f, 0.74f}};
  sun.shadowRadius = 70;

  SceneObject& eye = Scene().Create("Main Camera").SetEuler(kViewEuler);
  Camera& camera = eye.SetPosition(-eye.Forward() * kCameraDistance).Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 40;
  camera.narrowestAspect = kPhoneAspect;
  camera.farClip = 2.6f * kCameraDistance;
  return camera;
}

void FrameLevel(Camera& camera, const LevelData& level) {
  const Bounds seen = SeenExtent(level);
  const float top = kStageTop + (level.special ? kCaptionHeight : 0);
  const float height =
      std::max(seen.Size().y / (kStageBottom - top), seen.Size().x / kStageWidth / kPhoneAspect);
  const float below = ((top + kStageBottom) / 2 - 0.5f) * height;
  const Quat rotation = FromEuler(kViewEuler);
  camera.orthographicSize = height / 2;
  camera.Object().SetRotation(rotation).SetPosition(
      rotation * Vec3(seen.Center().x, seen.Center().y + below, -kCameraDistance));
}

}  // namespace kesto::tow::art
