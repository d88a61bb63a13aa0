#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

TEST(SceneObject, FollowsItsParentAndKeepsItsWorldPoseWhenReparented) {
  const test::World world;
  SceneObject& ramp = Scene().Create("ramp").SetPosition({0, 5, 0}).SetLocalScale(Vec3(2));
  SceneObject& car = Scene().Create("car").SetPosition({0, 5, 4});
  const SceneObject& wheel = car.AddChild("wheel", {0, 0, 1});
  car.SetParent(&ramp);
  EXPECT_EQ(wheel.Position(), Vec3(0, 5, 5));

  ramp.SetEuler({0, 90, 0});
  car.SetParent(nullptr);
  EXPECT_LT(glm::distance(wheel.Position(), Vec3(5, 5, 0)), 1e-5);
  EXPECT_EQ(car.LocalScale(), Vec3(1));
  EXPECT_THROW(car.SetParent(car.FindChild("wheel")), std::logic_error);
}

TEST(SceneObject, FixedStepMotionIsDrawnEvenlyAtThirtyFrames) {
  struct Mover : Behaviour {
    void OnFixedStep() override { Object().SetPosition(Object().Position() + kForward); }
  };
  test::World world;
  SceneObject& car = Scene().Create("car");
  car.Add<Mover>();
  car.InterpolateBetweenSteps();
  const SceneObject& body = car.AddChild("body");

  world.Step();
  for (int frame = 0; frame < 6; ++frame) {
    const float before = body.DrawMatrix()[3].z;
    world.Step();
    EXPECT_NEAR(body.DrawMatrix()[3].z - before, 50.f / 30, 1e-3);
  }
  car.SetPosition({0, 0, -9});
  EXPECT_EQ(body.DrawMatrix()[3].z, -9);
}

}  // namespace
}  // namespace kesto
