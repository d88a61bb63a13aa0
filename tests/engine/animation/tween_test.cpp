/*
 * Runs tweens and shakes on objects in a test world and compares their pose part of the way and at
 * the end. Final poses are mostly compared exactly, since a finished tween must land on its goal
 * and a finished shake must leave nothing behind.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

class Tweens : public testing::Test {
 protected:
  test::World world;
  SceneObject& object = Scene().Create("object");
};

TEST_F(Tweens, EaseOutAndCompleteOnceExactlyAtTheGoal) {
  int completions = 0;
  TweenMove(object, {0.3f, 0, 8}, 1).OnComplete([&] { ++completions; });
  world.Run(0.5);
  // The default ease covers 1 - (1 - t)^2 of the way: at half time that is 0.75, and 0.75 * 8 is
  // 6.
  EXPECT_NEAR(object.Position().z, 6, 1e-3);
  world.Run(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.Position(), Vec3(0.3f, 0, 8));

  TweenScale(object, Vec3(2), -1).OnComplete([&] { ++completions; });
  world.Step(5);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWithTheirTarget) {
  SceneObject& doomed = Scene().Create("doomed");
  for (SceneObject* target : {&object, &doomed}) TweenMove(*target, kUp, 1).OnComplete([] { FAIL(); });
  world.Run(0.5);
  KillTweens(object);
  doomed.Destroy();
  world.Run(1);
  EXPECT_NEAR(object.Position().y, 0.75, 1e-3);
}

TEST_F(Tweens, RotateTheShortWay) {
  object.SetEuler({0, 350, 0});
  TweenRotate(object, {0, 30, 0}, 1).SetEase(Ease::Linear);
  // From 350 to 30 through 0 is 40 degrees, so half of it ends at 10; the long way would give 190.
  world.Run(0.5);
  EXPECT_NEAR(object.Euler().y, 10, 0.01);
}

TEST_F(Tweens, APathPassesItsPointsAtAnEvenSpeed) {
  const Vec3 corner{0, 0, 4};
  TweenLocalPath(object, {corner, {12, 0, 4}}, 4, {.faceForward = true}).SetEase(Ease::Linear);
  float nearest = 99;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = object.Position();
    world.Step();
    // The straight legs are 4 and 12 long; the curve through the corner comes to about 16.3,
    // shared evenly by 120 frames.
    EXPECT_NEAR(glm::distance(before, object.Position()), 16.3 / 120, 0.02) << frame;
    nearest = std::min(nearest, glm::distance(object.Position(), corner));
  }
  EXPECT_LT(nearest, 0.1);
  EXPECT_EQ(object.Position(), Vec3(12, 0, 4));
  EXPECT_GT(object.Forward().x, 0.99);
}

TEST_F(Tweens, OverlappingShakesLeaveNoDriftAndFollowAMove) {
  object.SetPosition({1, 2, 3});
  for (int i = 0; i < 3; ++i) {
    ShakePosition(object, {.strength = 0.2f});
    world.Step(4);
    EXPECT_NE(object.Position(), Vec3(1, 2, 3));
    // The shakes overlap, yet together they stay within the strength of one.
    EXPECT_LE(glm::distance(object.Position(), Vec3(1, 2, 3)), 0.201);
  }
  world.Run(1);
  EXPECT_EQ(object.Position(), Vec3(1, 2, 3));

  ShakeRotation(object, {.strength = 15});
  ShakePosition(object, {});
  TweenMove(object, Vec3(0), 0.3f);
  world.Run(1);
  // The shake must add to the moving position rather than put back the one it began from, or the
  // object would not end at 0.
  EXPECT_EQ(object.Position(), Vec3(0));
  EXPECT_EQ(object.Rotation(), kNoRotation);
}

}  // namespace
}  // namespace kesto
