/*
 * Builds the game's models from their templates and holds their drawn vertices against the road
 * and deck measures of the layout. WorldPoints flattens a model into points in world space for the
 * size and scenery tests; the wheel test steps the world instead and reads the axle's angle.
 */
#include "game/art/art.h"

#include <gtest/gtest.h>

#include "engine/render/drawable.h"
#include "game/art/scenery/environments.h"
#include "game/art/scenery/road.h"
#include "game/cars/car_catalogue.h"
#include "game/level/layout.h"
#include "game/scenery/environment_catalogue.h"
#include "support/world.h"

namespace kesto::tow {
namespace {

using namespace layout;

std::vector<Vec3> WorldPoints(const SceneObject& model) {
  DrawList items;
  CollectDrawItems(model, kAllLayers, items);
  std::vector<Vec3> points;
  for (const DrawItem& item : items) {
    for (const Vertex& vertex : item.mesh->Build().vertices) {
      // Checked on the way for each model measured: normals must have length 1 in the mesh's own
      // space.
      EXPECT_NEAR(glm::length(vertex.normal), 1, 0.01f) << model.name;
      points.push_back(item.matrix * Vec4(vertex.position, 1));
    }
  }
  return points;
}

class Art : public testing::Test {
  test::World _world{art::RegisterTemplates};

 protected:
  void Step() { _world.Step(); }
};

TEST_F(Art, EveryVehicleFitsBetweenTheRailsAndUnderTheUpperDeck) {
  auto skins = DataAssets::CarObject::Get().allSkins;
  std::ranges::copy(DataAssets::CarObject::Get().specialCars, std::back_inserter(skins));
  for (const auto& skin : skins) {
    for (const std::string& part : {skin.carMesh, skin.crashMesh, skin.wheelMeshes}) {
      Bounds bounds;
      // Folding the points with abs lets one maximum cover both sides: a vertex at x -1.2 counts
      // as 1.2.
      for (const Vec3 point : WorldPoints(Scene().Instantiate(part))) bounds.Include(glm::abs(point));
      // A part that draws nothing has no size to compare, so the test stops here.
      ASSERT_FALSE(bounds.IsEmpty()) << part;
      EXPECT_LT(bounds.max.x, kFloorWidth / 2) << part;
      // The headroom is the gap between the decks less the thickness of the upper floor.
      EXPECT_LT(bounds.max.y, kUpperDeck - kFloorThickness - kLowerDeck) << part;
      EXPECT_LT(bounds.max.z, kSlotPitch / 2) << part;
    }
  }
}

TEST_F(Art, NoSceneryStandsOnTheRoadOrHidesTheQueue) {
  std::vector<SceneObject*> sceneries{&Scene().Create("Gala")};
  art::BuildGala(*sceneries[0]);
  for (const auto& entry : DataAssets::EnvironmentObject::Get().allEnvironment)
    sceneries.push_back(&Scene().Instantiate(entry.env));

  const Vec3 sight = FromEuler(art::kViewEuler) * kForward;
  const auto isOnRoad = [](Vec3 at) { return at.x > -4 && at.x < art::kRoadRight && at.z > art::kRoadRear; };
  for (const SceneObject* scenery : sceneries) {
    const auto isInTheWay = [&](Vec3 point) {
      // A point higher than 0.6 is in the way if it is over the road, or if the line of sight
      // through it comes down to height 0.6 over the road. With sight.y at -0.5, a point at height
      // 1.6 moves two lengths along the view.
      return point.y > 0.6f && (isOnRoad(point) || isOnRoad(point - sight * (point.y - 0.6f) / sight.y));
    };
    for (const SceneObject* prop : scenery->Children())
      EXPECT_TRUE(std::ranges::none_of(WorldPoints(*prop), isInTheWay))
          << scenery->name << ": " << prop->name << " at z " << prop->Position().z;
  }
}

TEST_F(Art, WheelsRollWithTheDistanceDriven) {
  SceneObject& wheels = Scene().Instantiate("cars/hatchback/wheels").SetEuler({0, 180, 0});
  const SceneObject& axle = *wheels.Children().front();
  Step();
  float driven = 0;
  // Forwards, at rest and backwards: the distance driven goes 0.3, 0.3, -0.1, and the angle must
  // follow the sum.
  for (const float distance : {0.3f, 0.f, -0.4f}) {
    driven += distance;
    wheels.SetPosition(wheels.Forward() * driven);
    Step();
    // Rolling without slipping turns the wheel by distance over radius, and the axle's height is
    // the radius. DeltaAngle takes care of angles that wrap at 360.
    EXPECT_NEAR(DeltaAngle(0, axle.LocalEuler().x), glm::degrees(driven / axle.LocalPosition().y), 0.1f);
  }
}

}  // namespace
}  // namespace kesto::tow
