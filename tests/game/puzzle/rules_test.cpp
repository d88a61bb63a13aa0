/*
 * Checks when a level is won, lost or still open, and what follows a win. Most tests build a small
 * level, park cars with Make and read the failed flag and the win from the puzzle flow. Cars take
 * their colours from the bag in order, so the bag and the target lists together decide the outcome
 * of each move. The last tests cover dealing from the bag and choosing which cars take part, using
 * hand-filled managers.
 */
#include <gmock/gmock.h>

#include "game/cars/car_manager.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/puzzle_manager.h"
#include "game/puzzle/sample_levels.h"
#include "game/puzzle/tow_container.h"
#include "game/puzzle/truck_manager.h"

namespace kesto::tow {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(Rules, WrongOrderFailsOnceTheTruckIsFull) {
  LevelData level = FlatTruck();
  level.bag = {"Cyan", "Pink"};
  PuzzleWorld world(level);
  // The reversed bag makes Car 1 Cyan and Car 2 Pink. Car 1 stands wrongly in Lower 2, which wants
  // Pink, but the level stays open until Car 2 fills Lower 1.
  world.Make({{"Car 1", "Lower 2"}, {"Car 2", "Bridge"}});
  EXPECT_FALSE(world.Flow().failed) << "the bridge is not part of the load";
  world.Make({{"Car 2", "Lower 1"}});
  EXPECT_TRUE(world.Flow().failed);
  EXPECT_FALSE(world.HasWon());
}

TEST(Rules, TheLastCarIsJudgedWhereItStopsAndNotOnTheWay) {
  // The truck counts from the ramp's column, so the last car is aboard as it passes under the ramp.
  const LevelData level = ParseLevel(R"({"upper": ["None", "Ramp", "None"], "upperTargets": ["", "Pink", ""],
                                         "lower": ["Bridge", "Fixed", "Fixed"], "lowerTargets": ["", "", "Cyan"],
                                         "bag": ["Pink", "Cyan"]})");
  for (const auto& [last, fails] : {std::pair("Lower 2", false), {"Lower 1", true}}) {
    PuzzleWorld world(level);
    // The first turn lowers the ramp so that Pink can drive onto Upper 1, and the second lifts it
    // to free the lower deck. Cyan then wins in Lower 2, but fails in Lower 1, which has no target
    // colour.
    world.Make({kTurn, {"Car 1", "Upper 1"}, kTurn, {"Car 2", last}});
    EXPECT_EQ(world.Flow().failed, fails) << last;
    EXPECT_EQ(world.HasWon(), !fails) << last;
  }
}

TEST(Rules, WithoutTargetColoursAnyLoadWins) {
  LevelData level = FlatTruck();
  level.lowerTargets = {"", "Any", "Any"};
  PuzzleWorld world(level);
  world.Make({{"Car 1", "Lower 2"}, {"Car 2", "Lower 1"}});
  EXPECT_TRUE(world.HasWon());
}

TEST(Rules, WinShutsTheBridgeOnceAndDrivesOffWhateverIsPressed) {
  PuzzleWorld world(FlatTruck());
  EXPECT_FALSE(world.Flow().rotateButton->IsActive());
  ClickManager& input = *Scene().Find<ClickManager>();
  // The button is hidden because this truck has nothing to turn, so the handler is called
  // directly. The call must not hinder the moves that follow.
  input.RotateContainer();
  world.Make({{"Car 1", "Lower 2"}, {"Car 2", "Lower 1"}});
  ASSERT_TRUE(world.HasWon());

  input.RotateContainer();
  world.Tap("Car 2");
  EXPECT_FALSE(input.Car);
  // The win is known at once, but completion is counted later, so the presses above fall in
  // between.
  EXPECT_EQ(world.Flow().completions, 0);
  ASSERT_TRUE(world.RunUntil([&] { return world.Flow().levelCompleted; }));
  input.RotateContainer();
  world.Run(0.9);
  EXPECT_GT(world.Slot("Bridge").stopTransform->Position().y, 6) << "the bridge stands up";
  const SceneObject& truck = Scene().Find<TruckManager>()->Object();
  // The truck has to stand still until the bridge is up; the drive off is checked further down.
  EXPECT_EQ(truck.Position().z, 0);

  const Vec3 parked = world.Car("Car 1").Object().Position();
  world.Run(10.2);
  EXPECT_EQ(world.Flow().completions, 1);
  // The parked cars leave with the truck, so Car 1 ends 500 units ahead of where it stood.
  EXPECT_LT(glm::distance(world.Car("Car 1").Object().Position(), parked + kForward * 500.f), 0.01f);
  EXPECT_EQ(world.Haptics("HeavyImpact"), 1);
}

TEST(Rules, SpecialLevelNeverFailsAndWinsWithOneMatch) {
  PuzzleWorld world(ParseLevel(R"({"special": true, "lower": ["Bridge", "Fixed", "Fixed", "Fixed"],
                                   "lowerTargets": ["", "", "", "Special"], "bag": ["Special", "Escort"]})"));
  // Special stands in Lower 2 although its target is Lower 3. An ordinary level would fail on a
  // wrong load, but this one stays open, and moving that one car wins it. Escort has no target and
  // needs none.
  world.Make({{"Car 1", "Lower 2"}, {"Car 2", "Lower 1"}});
  EXPECT_TRUE(world.Logged("Special == "));
  EXPECT_FALSE(world.Flow().failed || world.HasWon());
  world.Make({{"Car 1", "Lower 3"}});
  EXPECT_TRUE(world.HasWon());
}

TEST(Rules, OnlyALoadCheckedAgainstItsColoursLeavesASecondBridgeOpen) {
  const LevelData special = ParseLevel(R"({"special": true, "lower": ["Bridge", "Fixed", "Fixed"],
                                           "lowerTargets": ["", "", "Special"], "bag": ["Special", "Escort"]})");
  for (const auto& [level, closesBoth] : {std::pair(FlatTruck(), false), {special, true}}) {
    PuzzleWorld world(level);
    // This bridge is added after loading and belongs to no column of the level.
    // BackBridgeRotatable turns true on a bridge that the win shuts: the ordinary level shuts only
    // its own, the special one the spare as well.
    SceneObject& spare = Scene().Create("Spare Bridge");
    auto& bridge = spare.Add<TowContainer>();
    bridge.backBridge = true;
    bridge.stopTransform = &spare;
    bridge.highLight = &spare.AddChild("Highlight");
    world.Make({{"Car 1", "Lower 2"}, {"Car 2", "Lower 1"}});
    ASSERT_TRUE(world.HasWon());
    EXPECT_TRUE(world.Slot("Bridge").BackBridgeRotatable);
    EXPECT_EQ(bridge.BackBridgeRotatable, closesBoth) << level.special;
  }
}

TEST(Rules, BagDealsFromItsFrontOrAtRandomAndThenZero) {
  World world;
  PuzzleManager puzzle;
  puzzle.colorIndex = {2, 1, 2};
  std::vector<int> dealt;
  for (int i = 0; i < 4; ++i) dealt.push_back(puzzle.GetRandomColorIndex());
  // Three calls empty the bag from its front, and the fourth finds nothing left and returns 0.
  EXPECT_THAT(dealt, ElementsAre(2, 1, 2, 0));

  puzzle.random = true;
  std::set<std::vector<int>> leftOver;
  for (int i = 0; i < 50; ++i) {
    puzzle.colorIndex = {1, 3, 1};
    puzzle.GetRandomColorIndex();
    leftOver.insert(puzzle.colorIndex);
  }
  // Drawing 3 leaves 1, 1. Drawing either 1 removes the first of them and leaves 3, 1; a result of
  // 1, 3 would mean that the drawn position was removed instead of the first equal value. Fifty
  // draws make it very unlikely that one outcome is missed.
  EXPECT_THAT(leftOver, ElementsAre(ElementsAre(1, 1), ElementsAre(3, 1))) << "the earliest equal entry goes";
}

TEST(Rules, OnlyAsManyCarsAsTheGoalTakePart) {
  // With a goal of 3, the first two of five cars are switched off and the last three stay. A goal
  // above the number of cars switches none off.
  for (const auto& [goal, active] : {std::pair(3, "--+++"), {6, "+++++"}}) {
    PuzzleWorld world(RampAndElevator());
    SceneObject& level = Scene().Create("Other Level");
    level.AddChild("Truck").Add<TruckManager>(goal);
    auto& manager = level.Add<CarManager>();
    for (int i = 0; i < 5; ++i) manager._allCars.push_back(world.Car(CarName(i)));
    // The list is copied before the step so that the check still covers all five cars if the
    // manager shortens its own.
    const auto cars = manager._allCars;
    world.Step();
    std::string states;
    for (const auto& car : cars) states += car->Object().IsActive() ? '+' : '-';
    EXPECT_EQ(states, active);
  }
}

}  // namespace
}  // namespace kesto::tow
