/*
 * Drives the level through real taps and checks which car ends up selected, which slots light up
 * and when input is refused. The tests put the cars in place with Make, tap, then read the
 * selected car, its outline and the slot highlights. Clicks() looks the manager up in the current
 * scene at each call, so it can be used after any Load. Several tests look at the state in the
 * middle of a drive or turn, so the order and length of the waits matter.
 */
#include "game/puzzle/click_manager.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "game/puzzle/sample_levels.h"

namespace kesto::tow {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// This point must stay clear of cars, slots and buttons: a tap here clears a selection, but does
// nothing during a drive.
constexpr char kTapOnNothing[] = "tap 0.03 0.4";

ClickManager& Clicks() { return *Scene().Find<ClickManager>(); }
bool IsOutlined(const CarController& car) { return car.carMesh->material.outlineWidth > 0; }

// The names come in the order in which the scene returns the slots, and ElementsAre compares that
// order too.
std::vector<std::string> Highlighted() {
  std::vector<std::string> names;
  for (const TowContainer* slot : Scene().FindAll<TowContainer>()) {
    if (slot->highLight->IsActive()) names.push_back(slot->stopTransform->name);
  }
  return names;
}

TEST(ClickManager, TapsSelectMoveAndClearTheSelection) {
  PuzzleWorld world(RampAndElevator());
  world.Make({{"Car 1", "Lower 2"}});
  world.Tap("Lower 1");
  world.Tap("Car 3");
  EXPECT_FALSE(Clicks().Car) << "still in the queue";

  world.Tap("Car 1");
  EXPECT_TRUE(IsOutlined(world.Car("Car 1")));
  world.Tap("Car 2");
  EXPECT_EQ(Clicks().Car, &world.Car("Car 2"));
  EXPECT_FALSE(IsOutlined(world.Car("Car 1")));
  EXPECT_FALSE(world.Car("Car 2").IsMoving()) << "the earlier tap on a slot is forgotten";

  // Despite its name, the flag is true while a lowered ramp covers the slot, so it bars the slot
  // as a target. Set by hand here, it makes the tap on Lower 1 leave Car 2 selected and parked.
  world.Slot("Lower 1").selectable = true;
  world.Tap("Lower 1");
  EXPECT_EQ(Clicks().Car, &world.Car("Car 2"));
  world.Play(kTapOnNothing);
  EXPECT_FALSE(Clicks().Car || IsOutlined(world.Car("Car 2")));
  EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST(ClickManager, APressOnAButtonIsNoTapIntoTheLevelBehindIt) {
  PuzzleWorld world(RampAndElevator());
  world.Tap("Car 1");
  world.Tap("RotateButton");
  EXPECT_EQ(Clicks().Car, &world.Car("Car 1"));
  EXPECT_TRUE(IsOutlined(world.Car("Car 1")));
}

TEST(ClickManager, IgnoresEverythingWhileACarDrives) {
  PuzzleWorld world(RampAndElevator());
  world.Make({{"Car 1", "Bridge"}});
  world.Tap("Car 1");
  world.Tap("Lower 3");
  Clicks().RotateContainer();
  world.Tap("Car 2");
  world.Play(kTapOnNothing);
  // Had the car already arrived, the checks below would say nothing about input during a drive.
  ASSERT_TRUE(world.Car("Car 1").IsMoving());
  EXPECT_FALSE(Clicks().Car || world.Slot("Lower 3").ElevatorRamp);
  // The slot being driven to keeps its highlight, while the taps on Car 2 and on nothing change no
  // highlight.
  EXPECT_THAT(Highlighted(), ElementsAre("Lower 3"));
}

TEST(ClickManager, CarSentDuringATurnWaitsForTheFloors) {
  PuzzleWorld world;
  world.tweenDuration = 1.5f;
  world.Load(RampAndElevator());
  world.Tap("Car 1");
  world.Tap("RotateButton");
  world.Tap("Upper 2");
  // One second is less than the 1.5 seconds of the turn, so the floors are still moving and the
  // car must wait.
  world.Run(1);
  EXPECT_FALSE(world.Car("Car 1").IsMoving());
  // An empty list adds no move; the check after it relies on the turn and the waiting drive having
  // finished.
  world.Make({});
  EXPECT_EQ(world.Slot("Upper 2").ContainedCarColor, "Green");
}

TEST(ClickManager, HintsFollowTheRampAndTheElevator) {
  PuzzleWorld world(RampAndElevator());
  const auto hintsFor = [&](const std::string& car) {
    world.Tap(car);
    world.Step();
    return Highlighted();
  };
  EXPECT_THAT(hintsFor("Car 1"), ElementsAre("Bridge", "Lower 1", "Lower 2", "Lower 3"));
  world.Make({{"Car 1", "Lower 2"}});
  world.Tap("Car 2");
  world.Make({kTurn});
  world.Step();
  // The bridge counts as a ramp that has never turned, so no route that needs turned floors begins there;
  // and no route leads under the lowered ramp.
  EXPECT_THAT(Highlighted(), ElementsAre("Bridge")) << "still selected";
  // The turn laid the ramp over Lower 1 and lifted the elevator out of Lower 3, so Car 1 in Lower
  // 2 has no way out on either side.
  EXPECT_THAT(hintsFor("Car 1"), IsEmpty()) << "shut in between the ramp and the shaft";
}

TEST(ClickManager, SecondTutorialLevelTurnsOnlyWhenTheLessonAsks) {
  PuzzleWorld world;
  world.withLesson = true;
  world.Load(RampAndElevator());
  RotateLesson& lesson = *Scene().Find<RotateLesson>();
  Prefs().SetInt("Level", 1);
  world.Make({kTurn});
  EXPECT_FALSE(world.Slot("Upper 1").rotateRamp || Clicks().Rotate);

  lesson.rotateTheRamp = true;
  // One request allows one turn. If the second turn also went through, the ramp would be up again
  // and rotateRamp false.
  world.Make({kTurn, kTurn});
  EXPECT_TRUE(world.Slot("Upper 1").rotateRamp && Clicks().Rotate);
  EXPECT_FALSE(lesson.rotateTheRamp);
}

}  // namespace
}  // namespace kesto::tow
