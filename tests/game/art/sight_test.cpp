// What the player sees of each level's slots and can tap, on a large and on a small phone, and what no
// camera may show of the queue on any phone.
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sun.h"
#include "engine/storage/assets.h"
#include "game/cars/car_mover.h"
#include "game/level/layout.h"
#include "game/puzzle/click_manager.h"
#include "game/scenery/dev_mod_controller.h"
#include "support/drawn_shapes.h"
#include "support/puzzle_world.h"

namespace kesto::tow {
namespace {

struct SlotSight {
  // Of the pixels over the slot's floor, those where a tap reaches the slot.
  float tapShare = 0, tapPixels = 0;
  // Of the points of its highlight, those that nothing drawn hides.
  float highlightShare = 0;
};

bool IsInside(const std::array<Vec2, 4>& quad, Vec2 point) {
  const auto side = [&](int i) {
    const Vec2 edge = quad[(i + 1) % 4] - quad[i], to = point - quad[i];
    return edge.x * to.y - edge.y * to.x;
  };
  const float first = side(0);
  return std::ranges::all_of(std::array{1, 2, 3}, [&](int i) { return side(i) * first > 0; });
}

// Casts the input's own ray through every other pixel of the floor's top as drawn on the screen.
void MeasureTaps(const TowContainer& slot, SlotSight& sight) {
  const Camera& camera = *Camera::Main();
  const BoxCollider& floor = *slot.groundCollider;
  std::array<Vec2, 4> quad;
  Bounds onScreen;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = Vec2(i == 1 || i == 2 ? 0.5f : -0.5f, i >= 2 ? 0.5f : -0.5f);
    const Vec3 top = floor.center + floor.size * Vec3(corner.x, 0.5f, corner.y);
    quad[i] = camera.WorldToScreen(floor.Object().ToWorld(top));
    onScreen.Include(Vec3(quad[i], 0));
  }
  const LayerMask layers = Scene().Find<ClickManager>()->layerMask;
  constexpr float kStride = 2;
  int over = 0, reached = 0;
  for (float y = onScreen.min.y; y < onScreen.max.y; y += kStride) {
    for (float x = onScreen.min.x; x < onScreen.max.x; x += kStride) {
      if (!IsInside(quad, {x, y})) continue;
      ++over;
      const auto hit = Physics().Raycast(camera.ScreenToRay({x, y}), kUnlimited, layers);
      if (hit && hit->object->GetInParents<TowContainer>() == &slot) ++reached;
    }
  }
  sight.tapShare = float(reached) / float(over);
  sight.tapPixels = reached * kStride * kStride;
}

// Over the green patch, which is 4 by 7.4 and lies just above the floor.
void MeasureHighlight(const TowContainer& slot, const std::vector<test::DrawnShape>& scene,
                      SlotSight& sight) {
  const Camera& camera = *Camera::Main();
  int points = 0, seen = 0;
  for (float x = -1.8f; x <= 1.8f; x += 0.4f) {
    for (float z = -3.5f; z <= 3.5f; z += 0.5f) {
      const Vec3 point = slot.highLight->ToWorld({x, 0.08f, z});
      const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
      const auto hit = test::FirstHit(ray, scene);
      ++points;
      if (!hit || hit->distance > glm::dot(point - ray.origin, ray.direction) - 0.05f) ++seen;
    }
  }
  sight.highlightShare = float(seen) / float(points);
}

class EveryScreen : public testing::TestWithParam<glm::ivec2> {};

TEST_P(EveryScreen, ShowsEverySlotThatCanTakeACarAndTakesTapsOverMostOfIt) {
  const glm::ivec2 size = GetParam();
  // A finger's breadth squared, on the smaller phone.
  const float fairArea = 1000.f * float(size.x * size.y) / (360 * 640);
  for (const std::string& asset : test::AllLevels()) {
    test::PuzzleWorld world({.width = size.x, .height = size.y});
    world.Load(LoadAsset<LevelData>(asset));
    const auto scene = test::DrawnShapes(*Scene().FindByName("Level"), [](const SceneObject& object) {
      return object.name != "Highlight" && object.name != "Arrow";
    });
    for (const TowContainer* slot : Scene().FindAll<TowContainer>()) {
      if (slot->ContainedCar()) continue;
      SlotSight sight;
      MeasureTaps(*slot, sight);
      MeasureHighlight(*slot, scene, sight);
      const std::string where = asset + " " + slot->Object().name;
      EXPECT_GE(sight.tapShare, 0.8f) << where;
      EXPECT_GE(sight.tapPixels, fairArea) << where;
      EXPECT_GE(sight.highlightShare, 0.85f) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryScreen, testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// Whether any corner of a car that stands at `at`, lined up with the lane, or of its shadow is in the window.
bool IsInSight(Vec3 at, glm::ivec2 window) {
  using namespace layout;
  const Camera& camera = *Camera::Main();
  const Vec3 light = Scene().Find<Sun>()->Object().Forward();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point =
        at + Vec3(corner & 1 ? kCarWidth / 2 : -kCarWidth / 2, corner & 2 ? kCarHeight : -kCarClearance,
                  corner & 4 ? kCarLength / 2 : -kCarLength / 2);
    const Vec3 shadow = point + light * (point.y / -light.y);
    for (const Vec3 drawn : {point, shadow}) {
      const Vec2 pixel = camera.WorldToScreen(drawn);
      if (pixel.x >= 0 && pixel.y >= 0 && pixel.x <= float(window.x) && pixel.y <= float(window.y))
        return true;
    }
  }
  return false;
}

// The view that the level frames, then each of the creative build's presets.
constexpr int kCameras = 1 + std::tuple_size_v<decltype(DevModController::presets)>;

class EveryWindow : public testing::TestWithParam<glm::ivec2> {};

TEST_P(EveryWindow, NoCameraSeesWhereTheFrontCarIsTakenFromTheRouteToTheSpawnPoint) {
  const glm::ivec2 window = GetParam();
  for (const std::string& asset : test::AllLevels()) {
    test::PuzzleWorld world({.width = window.x, .height = window.y});
    world.Load(LoadAsset<LevelData>(asset));
    const Vec3 routeEnd = Scene().Find<CarMover>()->lastPath.back()->Position();
    const Vec3 spawnPoint = Scene().FindByTag("CarSpawnPos")->Position();
    for (int camera = 0; camera < kCameras; ++camera) {
      EXPECT_FALSE(IsInSight(routeEnd, window)) << asset << " camera " << camera;
      EXPECT_FALSE(IsInSight(spawnPoint, window)) << asset << " camera " << camera;
      Scene().Find<DevModController>()->ChangeCam();
    }
  }
}

// On the level that the camera frames the widest.
TEST_P(EveryWindow, ShowsTheFrontCarOnlyDrivingAlongItsHeading) {
  const glm::ivec2 window = GetParam();
  const LevelData level = LoadAsset<LevelData>("levels/30");
  const test::Move first = test::Solve(level).value().front();
  for (int camera = 0; camera < kCameras; ++camera) {
    test::PuzzleWorld world({.width = window.x, .height = window.y});
    world.Load(level);
    for (int i = 0; i < camera; ++i) Scene().Find<DevModController>()->ChangeCam();
    world.Tap(first.car);
    world.Tap(first.slot);
    const SceneObject& car = world.Car("Car 2").Object();
    Vec3 was = car.Position();
    Quat faced = car.Rotation();
    int framesSeen = 0;
    ASSERT_TRUE(world.RunUntil([&] {
      if (IsInSight(was, window) || IsInSight(car.Position(), window)) {
        ++framesSeen;
        EXPECT_LT(glm::length(glm::cross(car.Position() - was, car.Forward())), 1e-3f)
            << "camera " << camera << " from " << ToJson(was) << " to " << ToJson(car.Position());
        EXPECT_LT(glm::angle(car.Rotation() * glm::inverse(faced)), 1e-3f)
            << "camera " << camera << " at " << ToJson(car.Position());
      }
      was = car.Position();
      faced = car.Rotation();
      return glm::distance(car.Position(), layout::kPickPoint) < 0.5f && !IsTweening(car);
    }));
    EXPECT_GT(framesSeen, 2) << "camera " << camera;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryWindow,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(1080, 2340)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace kesto::tow
