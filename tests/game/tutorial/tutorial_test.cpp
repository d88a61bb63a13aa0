/*
 * Plays the tutorial of the first two levels with simulated taps and checks where the hand points,
 * which hint shows and which cars, slots and buttons respond. A test builds a GameWorld, runs it
 * for some seconds, taps objects by name and reads the state back from the scene. The seconds
 * matter, because the lesson moves on by time as well as by taps. ExpectPointsAt runs the game on
 * by 0.6 seconds itself, which has to be added to the Run calls around it.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "game/cars/car_controller.h"
#include "game/level/level_group.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/tow_container.h"
#include "game/scenery/effects.h"
#include "game/tutorial/tutorial_panel.h"
#include "support/game_world.h"

namespace kesto::tow {
namespace {

using test::GameWorld;
using testing::ElementsAre;
using testing::IsEmpty;

// Taps in the order given and adds no wait of its own between two objects. Where cars or the ramp
// must come to rest first, the caller runs the game or plays wait-still beforehand.
void Tap(GameWorld& world, std::initializer_list<const char*> objects) {
  for (const char* object : objects) world.Play(fmt::format("tap-object \"{}\"", object));
}

// The flag reads the other way round from its name here: a slot counts as open when selectable is
// false.
std::vector<std::string> OpenSlots() {
  std::vector<std::string> names;
  for (const TowContainer* slot : Scene().FindAll<TowContainer>()) {
    if (!slot->selectable) names.push_back(slot->stopTransform->name);
  }
  return names;
}

// Lets the hand arrive before measuring, so a call also moves the lesson's clock forward. The
// object must exist in the scene, since the pointer found by name is dereferenced at once.
void ExpectPointsAt(GameWorld& world, const char* object, const char* hint) {
  SCOPED_TRACE(object);
  world.Run(0.6);
  SceneObject& goal = *Scene().FindByName(object);
  // A button has a Rect that already lies on the screen, while a car or slot is a scene object
  // that the main camera must project. Both give a point in window coordinates, so "RotateButton"
  // and "Car 1" go through the same check.
  const Vec2 point =
      goal.Get<ui::Rect>() ? ui::RectOf(goal).ScreenCenter() : Camera::Main()->WorldToScreen(goal.Position());
  SceneObject& hand = *Scene().Find<TutorialPanel>()->hand;
  const Vec2 fingertip = ui::RectOf(hand).ScreenCenter();
  EXPECT_LT(glm::distance(fingertip, point), 15);
  EXPECT_TRUE(ui::IsTextVisible(hint));
  // As large as its pulse makes it.
  const ui::Box drawn = ui::RectOf(*hand.FindChild("Picture")).ScreenBox();
  const float pulse = hand.LocalScale().x;
  const ui::Box screen{Vec2(0), Screen().Size()};
  // Dividing by the pulse takes the momentary scale out, so the result does not depend on when in
  // the pulse the picture is measured. At a scale of 1.2, a corner drawn 60 from the fingertip
  // counts as 50 away. Two opposite corners are enough for an upright box.
  for (const Vec2 corner : {drawn.min, drawn.max})
    EXPECT_TRUE(screen.Contains(fingertip + (corner - fingertip) / pulse)) << "the hand leaves the window";
}

TEST(Tutorial, TheFirstLessonOpensOneSlotAtATimeAndKeepsItsHintUp) {
  GameWorld world;
  world.Run(1.1);
  EXPECT_FALSE(Scene().FindByName("Hand"));
  EXPECT_TRUE(ui::IsTextVisible("Tap To Select The Car"));
  EXPECT_THAT(OpenSlots(), IsEmpty());
  world.Run(0.9);
  ExpectPointsAt(world, "Car 1", "Tap To Select The Car");

  // Lower 1 is not the slot that the lesson wants, so this tap must leave the hand on Lower 3 and
  // the other slots closed.
  Tap(world, {"Car 1", "Lower 1"});
  ExpectPointsAt(world, "Lower 3", "Tap To Move The Car");
  EXPECT_THAT(OpenSlots(), ElementsAre("Lower 3"));
  // An impatient second tap is not a second step.
  Tap(world, {"Lower 3", "Lower 3"});
  // With the 0.6 seconds inside ExpectPointsAt, the hand is still on Lower 3 after 2.8 seconds of
  // running and has reached Car 2 after 3.7. The step therefore changes between the two.
  world.Run(2.2);
  ExpectPointsAt(world, "Lower 3", "Tap To Move The Car");
  world.Run(0.3);
  ExpectPointsAt(world, "Car 2", "Tap To Select The Car");
  Tap(world, {"Car 2"});
  EXPECT_THAT(OpenSlots(), ElementsAre("Lower 2"));
}

TEST(Tutorial, APlayerWhoIsQuickerThanTheHandIsNotLockedOut) {
  GameWorld world;
  world.Run(0.5);
  // The hand is not there yet: the first lesson still has none after 1.1 seconds. The early pick
  // must count all the same, so that Lower 3 is open by the time the hand would have come.
  Tap(world, {"Car 1"});
  world.Run(1.6);
  EXPECT_THAT(OpenSlots(), ElementsAre("Lower 3"));
  Tap(world, {"Lower 3"});
  world.Run(3);
  ExpectPointsAt(world, "Car 2", "Tap To Select The Car");
  EXPECT_EQ(FindSlot("Lower 3")->ContainedCar(), FindCar("Car 1"));
}

TEST(Tutorial, ASecondCarSentWhereTheHandPointsIsNotASecondStep) {
  GameWorld world;
  world.Run(2.1);
  Tap(world, {"Car 1", "Lower 3"});
  // Raises the event directly, as if another car had been sent to the same slot. If it counted as
  // a step, the lesson would have moved past Car 2 and Lower 2 would not be the slot that opens.
  Scene().Find<ClickManager>()->CarSent.Raise(*FindSlot("Lower 3"));
  world.Run(3);
  Tap(world, {"Car 2"});
  EXPECT_THAT(OpenSlots(), ElementsAre("Lower 2"));
}

TEST(Tutorial, AfterAStrayTapTheHandAsksForTheCarAgain) {
  // The stored level counts from zero, so 0 is the first lesson and 1 the second.
  for (const auto& [level, slot] : {std::pair{0, "Lower 3"}, {1, "Bridge"}}) {
    GameWorld world({.stored = {{"Level", level}}});
    world.Run(2.1);
    Tap(world, {"Car 1"});
    // This tap names a position instead of an object. It must drop the picked car, which is why
    // the hand goes back to Car 1 and the car has to be tapped again.
    world.Play("tap 0.03 0.4");
    ExpectPointsAt(world, "Car 1", "Tap To Select The Car");
    Tap(world, {"Car 1"});
    ExpectPointsAt(world, slot, "Tap To Move The Car");
  }
}

TEST(Tutorial, AParkedCarCannotTakeTheNextCarsSlot) {
  GameWorld world;
  world.Run(2.1);
  Tap(world, {"Car 1", "Lower 3"});
  world.Run(3.1);
  // Car 1 is already parked in Lower 3. Neither tap may move it or use up the step that belongs to
  // Car 2.
  Tap(world, {"Car 1", "Lower 2"});
  ExpectPointsAt(world, "Car 2", "Tap To Select The Car");
  EXPECT_EQ(FindSlot("Lower 3")->ContainedCar(), FindCar("Car 1"));
}

TEST(Tutorial, WhenItsTargetsRunOutThePlayerFinishesAloneUnderTheLastHint) {
  GameWorld world;
  // One target is left, so the lesson has nothing more to show once Car 1 is parked, although the
  // level still has two cars to place.
  Scene().Find<TutorialPanel>()->level1Targets.resize(1);
  world.Run(2.1);
  Tap(world, {"Car 1", "Lower 3"});
  world.Run(3.1);
  EXPECT_FALSE(Scene().FindByName("Hand"));
  EXPECT_TRUE(ui::IsTextVisible("Tap To Select The Car"));

  for (const auto& [car, slot] : {std::pair{"Car 2", "Lower 2"}, {"Car 3", "Lower 1"}}) {
    world.Play("wait-still");
    Tap(world, {car, slot});
  }
  world.Play("wait-text \"Well Done!\"");
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Tutorial, WhenItsTargetsRunOutOnlyTheCarThatTheQueueBroughtForwardCanBePicked) {
  // A wreck up on a deck that the lesson does not use.
  GameWorld world({.assetPatches = {{"levels/01", R"({"upper": ["None", "Fixed", "Fixed", "Fixed"],
                                                     "upperTargets": ["", "", "", ""], "wrecks": ["Upper 2"]})"}}});
  Scene().Find<TutorialPanel>()->level1Targets.resize(1);
  world.Run(2.1);
  Tap(world, {"Car 1", "Lower 3"});
  world.Run(3.1);
  const ClickManager& input = *Scene().Find<ClickManager>();
  // Car stays null when a tap picks nothing. Car 3 is still behind Car 2 in the queue, and the
  // wreck is never the player's to move.
  for (const char* car : {"Car 3", "Wreck"}) {
    Tap(world, {car});
    EXPECT_FALSE(input.Car) << car;
  }
  Tap(world, {"Car 2"});
  EXPECT_EQ(input.Car, FindCar("Car 2"));
}

TEST(Tutorial, WhenTheSecondLessonRunsOutItGivesBackTheCarThatItHeldBack) {
  GameWorld world({.stored = {{"Level", 1}}});
  // While the second lesson runs, Car 2 cannot be picked. Cutting the lesson to one target ends it
  // early, and the car must then respond again.
  Scene().Find<TutorialPanel>()->level2Targets.resize(1);
  world.Run(2.1);
  Tap(world, {"Car 1", "Bridge"});
  world.Play("wait-still");
  Tap(world, {"RotateButton"});
  world.Play("wait-still");
  Tap(world, {"Car 2"});
  EXPECT_EQ(Scene().Find<ClickManager>()->Car, FindCar("Car 2"));
}

TEST(Tutorial, TheArrowGoesWhenTheLevelIsWon) {
  GameWorld world;
  world.Run(2.1);
  for (const auto& [car, slot] :
       {std::pair{"Car 1", "Lower 3"}, {"Car 2", "Lower 2"}, {"Car 3", "Lower 1"}}) {
    world.Play("wait-still");
    Tap(world, {car});
    // The arrow is looked for while a car is picked, so that its absence after the win means it
    // was removed and not that it never existed.
    EXPECT_TRUE(Scene().Find<ArrowController>()) << car;
    Tap(world, {slot});
    world.Run(3.1);
  }
  EXPECT_TRUE(world.Game().levelCompleted);
  EXPECT_FALSE(Scene().Find<ArrowController>());
}

TEST(Tutorial, TheSecondLessonAllowsOnlyTheTurnAndTheCarThatItAsksFor) {
  GameWorld world({.stored = {{"Level", 1}}});
  world.Run(2.1);
  Tap(world, {"Car 2"});
  EXPECT_FALSE(Scene().Find<ClickManager>()->Car);
  for (const char* slot : {"Bridge", "Upper 1"}) {
    // The ramp's state is read anew in each round, because each round ends with one turn. The
    // first button tap must leave it unchanged, as the hand is asking for the car, and the second
    // must flip it.
    const bool lowered = FindSlot("Upper 1")->rotateRamp;
    Tap(world, {"RotateButton"});
    EXPECT_EQ(FindSlot("Upper 1")->rotateRamp, lowered);
    ExpectPointsAt(world, "Car 1", "Tap To Select The Car");
    Tap(world, {"Car 1", slot});
    ExpectPointsAt(world, "RotateButton", "Rotate The Ramp");
    world.Play("wait-still");
    Tap(world, {"RotateButton"});
    EXPECT_NE(FindSlot("Upper 1")->rotateRamp, lowered);
    world.Play("wait-still");
  }
  ExpectPointsAt(world, "Car 2", "Tap To Select The Car");
  EXPECT_TRUE(FindCar("Car 1")->Enabled());
  Tap(world, {"Car 2", "Lower 1"});
  ExpectPointsAt(world, "RotateButton", "Rotate The Ramp");
  // The level is won without the last turn, even though the hand is still asking for it. The third
  // level then has no tutorial panel.
  world.Play("tap-text \"Not Now\"\ntap-text \"Continue\"\nwait-text \"Level 3\"");
  EXPECT_FALSE(Scene().Find<TutorialPanel>());
}

}  // namespace
}  // namespace kesto::tow
