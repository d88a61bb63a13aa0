/*
 * Checks how the ramp and the elevator move, what blocks them and how cars travel on them. One
 * press turns both: the ramp comes down while the elevator goes up, and the next press reverses
 * this. The tests therefore use kTurn to prepare a position, then tap the rotate button and sample
 * heights and positions frame by frame or after the move. Heights are compared with the two deck
 * levels from the layout.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/sample_levels.h"

namespace kesto::tow {
namespace {

using namespace layout;
using namespace test;

// Takes the clearance off the car's own height, which gives the surface it stands on and can be
// compared with a deck.
float RoadHeight(const CarController& car) { return car.Object().Position().y - kCarClearance; }

TEST(TowContainer, RampComesDownLongerAndCoversTheSlotUnderIt) {
  PuzzleWorld world(RampAndElevator());
  const TowContainer& ramp = world.Slot("Upper 1");
  // Takes the collider's end on the positive x side in the ramp's own space and converts it to
  // world space, so the height follows both the tilt and the changing length of the ramp.
  const auto footHeight = [&] {
    return ramp.Object().ToWorld({ramp.groundCollider->center.x + ramp.groundCollider->size.x / 2, 0, 0}).y;
  };
  world.Make({kTurn});
  EXPECT_NEAR(footHeight(), kLowerDeck, 0.1f);
  EXPECT_EQ(ramp.reverseMesh->blendShapeWeight, 80);
  EXPECT_TRUE(world.Slot("Lower 1").selectable);
  // This buzz belongs to a blocked ramp, so a turn that succeeds must not give it.
  EXPECT_EQ(world.Haptics("MediumImpact"), 0);

  world.Make({kTurn});
  EXPECT_NEAR(footHeight(), kUpperDeck, 0.01f);
  EXPECT_LT(ramp.groundCollider->size.x, kSlotPitch);
  EXPECT_EQ(ramp.reverseMesh->blendShapeWeight, 0);
  EXPECT_FALSE(world.Slot("Lower 1").selectable);
}

TEST(TowContainer, IgnoresPressesDuringAMoveAndForAMomentAfter) {
  PuzzleWorld world(RampAndElevator());
  // Each accepted press flips both flags, so an unchanged pair means that the press was ignored.
  // The waits add up: presses at 0.2 and 0.5 seconds after the first are ignored, the one at 0.7
  // turns everything back.
  const auto pressAfter = [&](double seconds) {
    world.Run(seconds);
    Scene().Find<ClickManager>()->RotateContainer();
    return std::pair(world.Slot("Upper 1").rotateRamp, world.Slot("Lower 3").ElevatorRamp);
  };
  EXPECT_EQ(pressAfter(0), std::pair(true, true));
  EXPECT_EQ(pressAfter(0.2), std::pair(true, true));
  EXPECT_EQ(pressAfter(0.3), std::pair(true, true));
  EXPECT_EQ(pressAfter(0.2), std::pair(false, false));
}

TEST(TowContainer, BlockedRampShakesAndStaysWhileTheElevatorGoes) {
  PuzzleWorld world(RampAndElevator());
  world.Make({{"Car 1", "Lower 1"}});
  // Counted before the press, so that only the buzz of the blocked turn is compared.
  const int buzzes = world.Haptics("MediumImpact");
  const TowContainer& ramp = world.Slot("Upper 1");
  const Vec3 atRest = ramp.model->Position();

  world.Tap("RotateButton");
  float furthest = 0;
  for (int frame = 0; frame < 35; ++frame, world.Step()) {
    furthest = std::max(furthest, glm::distance(ramp.model->Position(), atRest));
  }
  EXPECT_NEAR(furthest, 0.15f, 0.06f);
  EXPECT_LT(glm::distance(ramp.model->Position(), atRest), 1e-4f);
  EXPECT_EQ(world.Haptics("MediumImpact"), buzzes + 1);
  EXPECT_NEAR(ramp.stopTransform->Position().y, kUpperDeck, 0.01f);
  EXPECT_FALSE(ramp.rotateRamp || world.Slot("Lower 1").selectable);
  // The elevator does not depend on the ramp: it rises although the ramp had to stay.
  EXPECT_NEAR(world.Slot("Lower 3").Object().Position().y, kUpperDeck, 0.01f);
}

TEST(TowContainer, ABlockedRampShakesUnderItsRiderWithoutTossingIt) {
  PuzzleWorld world(RampAndElevator());
  // Car 1 takes the elevator, the ramp comes down for Car 2 and lifts it, and Car 3 then parks
  // underneath. The next press is therefore blocked while the ramp carries a rider.
  world.Make({{"Car 1", "Lower 3"}, kTurn, {"Car 2", "Upper 1"}, kTurn, {"Car 3", "Lower 1"}});
  const TowContainer& ramp = world.Slot("Upper 1");
  const SceneObject& rider = world.Car("Car 2").Object();
  const Vec3 rampAtRest = ramp.model->Position(), riderAtRest = rider.Position();

  world.Tap("RotateButton");
  float shaken = 0, tossed = 0;
  for (int frame = 0; frame < 35; ++frame, world.Step()) {
    shaken = std::max(shaken, glm::distance(ramp.model->Position(), rampAtRest));
    tossed = std::max(tossed, glm::distance(rider.Position(), riderAtRest));
  }
  EXPECT_GT(shaken, 0.1f);
  // Only the ramp's model may shake. A car that moved along could be thrown off its slot by the
  // physics.
  EXPECT_LT(tossed, 0.01f);
  EXPECT_EQ(ramp.ContainedCar(), &world.Car("Car 2"));
}

TEST(TowContainer, RidersRideAndAreLetGo) {
  PuzzleWorld world(RampAndElevator());
  world.Make({{"Car 1", "Lower 3"}, kTurn, {"Car 2", "Upper 1"}});
  const CarController &onElevator = world.Car("Car 1"), &onRamp = world.Car("Car 2");
  EXPECT_NEAR(RoadHeight(onElevator), kUpperDeck, 0.05f);

  world.Tap("RotateButton");
  world.Run(0.1);
  // During the ride the car is a child of the slot and kinematic, so it follows the floor and
  // forces do not push it. Both must be undone afterwards, or the car could not drive on as
  // before.
  EXPECT_TRUE(onRamp.rb->isKinematic);
  EXPECT_EQ(onRamp.Object().Parent(), &world.Slot("Upper 1").Object());
  world.Make({});
  EXPECT_NEAR(RoadHeight(onElevator), kLowerDeck, 0.05f);
  EXPECT_NEAR(RoadHeight(onRamp), kUpperDeck, 0.05f);
  EXPECT_FALSE(onRamp.rb->isKinematic || onRamp.Object().Parent());
  EXPECT_EQ(world.Slot("Upper 1").ContainedCarColor, "Cyan");
  EXPECT_EQ(world.Slot("Lower 1").ContainedCarColor, std::nullopt) << "both cars only passed it";
}

TEST(TowContainer, WreckRidesTooButCannotBePicked) {
  LevelData level = RampAndElevator();
  // Lower 3 normally wants Green, which no car could deliver while the wreck stands there.
  level.lowerTargets[3] = "";
  level.wrecks = {"Lower 3"};
  PuzzleWorld world(level);
  world.Tap("Wreck");
  EXPECT_FALSE(Scene().Find<ClickManager>()->Car);
  EXPECT_EQ(world.Car("Wreck").CarColor, std::nullopt);
  EXPECT_EQ(world.Car("Car 1").CarColor, "Green") << "a wreck draws nothing from the bag";
  world.Make({kTurn});
  EXPECT_NEAR(RoadHeight(world.Car("Wreck")), kUpperDeck, 0.05f);
}

}  // namespace
}  // namespace kesto::tow
