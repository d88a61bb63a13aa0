// The levels that ship: each is solved on the model, and then won by taps in the real game.
#include <set>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/storage/assets.h"
#include "game/level/layout.h"
#include "game/puzzle/truck_manager.h"
#include "support/drawn_shapes.h"
#include "support/puzzle_world.h"

namespace kesto::tow {
namespace {

using test::Solve;
using testing::IsEmpty;

// Whether the camera shows all of the car.
bool IsInSight(const CarController& car) {
  using namespace layout;
  // Tries the eight corners of the car's box. The car's origin lies kCarClearance above the bottom
  // of the box, so y runs from -kCarClearance to kCarHeight - kCarClearance.
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-1.f, 1.f}) {
      for (const float z : {-1.f, 1.f}) {
        const Vec3 corner{x * kCarWidth / 2, kCarHeight / 2 - kCarClearance + y * kCarHeight / 2,
                          z * kCarLength / 2};
        const Vec2 seen = Camera::Main()->WorldToScreen(car.Object().ToWorld(corner));
        // A corner exactly on the edge of the screen still counts as seen.
        if (glm::any(glm::lessThan(seen, Vec2(0))) || glm::any(glm::greaterThan(seen, Screen().Size())))
          return false;
      }
    }
  }
  return true;
}

// Each standing car whose drawn box reaches into something else drawn of the level, with what that is. Hints
// are not solid, and a car may sink into its floor, markings and all, by as much as the physics lets it.
std::vector<std::string> CarsInsideOthers() {
  constexpr float kSinking = 0.1f;
  // The truck's parent is the root of the level, so the search takes in what is drawn around the
  // truck as well.
  const SceneObject& level = *Scene().Find<TruckManager>()->Object().Parent();
  const std::vector<test::DrawnShape> shapes = test::DrawnShapes(
      level, [](const SceneObject& object) { return object.name != "Highlight" && object.name != "Arrow"; });
  std::vector<std::string> found;
  for (const CarController* car : Scene().FindAll<CarController>()) {
    // A moving car is passed over, so a caller has to let the world come to rest before an empty
    // result says much.
    if (car->IsMoving()) continue;
    test::PlacedBox body{test::DrawnBoundsOf(car->Object()), car->Object().DrawMatrix()};
    // Takes 0.1 off every side of the box, so shallow contact is not reported.
    body.box.min += kSinking;
    body.box.max -= kSinking;
    // The upright box around the turned body. It serves to discard distant shapes cheaply before
    // their triangles are tested one by one.
    Bounds reach;
    for (int corner = 0; corner < 8; ++corner)
      reach.Include(body.boxToWorld * Vec4(body.box.Corner(corner), 1));
    for (const test::DrawnShape& shape : shapes) {
      const bool apart = glm::any(glm::lessThan(shape.bounds.max, reach.min)) ||
                         glm::any(glm::greaterThan(shape.bounds.min, reach.max));
      // The car's own parts always touch it and are left out.
      if (apart || shape.object->IsUnder(car->Object())) continue;
      if (std::ranges::any_of(shape.triangles,
                              [&](const auto& triangle) { return Overlaps(triangle, body); })) {
        std::string path = shape.object->name;
        // Builds the path from the object up to the level, whose own name is left out. The loop
        // relies on every shape lying somewhere below the level.
        for (const SceneObject* above = shape.object->Parent(); above != &level; above = above->Parent())
          path = above->name + "/" + path;
        found.push_back(car->Object().name + " in " + path);
      }
    }
  }
  return found;
}

// The parameter is the name of a level asset, so each test below runs once for every level listed.
class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsWonByTapsWithTheLastMoveAndDrivesOff) {
  LevelData level = LoadAsset<LevelData>(GetParam());
  // Asks for a solution of every deal, because the colours may reach the cars in another order
  // than the file lists them.
  for (const LevelData& deal : test::Deals(level)) ASSERT_TRUE(Solve(deal)) << ToJson(deal.bag);

  test::PuzzleWorld world(level);
  for (const CarController* car : Scene().FindAll<CarController>()) {
    EXPECT_TRUE(IsInSight(*car)) << car->Object().name;
  }
  // Reads back the colour that each car was really given, so that the solver works on the deal in
  // this world and not on the file's order.
  for (int i = 0; i < level.CarCount(); ++i) level.bag[i] = *world.Car(CarName(i)).CarColor;
  test::Solution moves = Solve(level).value();
  const test::Move last = moves.back();
  // The last move is held back, so that the level can be seen unfinished just before it and won
  // right after it.
  moves.pop_back();
  world.Make(moves);
  EXPECT_FALSE(world.HasWon());
  world.Make({last});
  ASSERT_TRUE(world.HasWon());

  world.Run(3);
  EXPECT_EQ(world.Flow().completions, 1);
  EXPECT_FALSE(world.Flow().failed);
  // Checks every car, so one that stays behind while the others drive off fails the test.
  for (const CarController* car : Scene().FindAll<CarController>()) EXPECT_GT(car->Object().Position().z, 70);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST_P(EveryLevel, StopsNoCarInsideAnythingDrawn) {
  LevelData level = LoadAsset<LevelData>(GetParam());
  test::PuzzleWorld world(level);
  for (int i = 0; i < level.CarCount(); ++i) level.bag[i] = *world.Car(CarName(i)).CarColor;
  const test::Solution moves = Solve(level).value();
  // Makes the moves one at a time, so that every resting position on the way is examined and a
  // failure names the move that led to it.
  for (const test::Move& move : moves) {
    world.Make({move});
    // Until a ramp that would not come down has stopped shaking.
    world.Run(1);
    EXPECT_THAT(CarsInsideOthers(), IsEmpty())
        << "after " << (move.IsTurn() ? "a turn" : move.car + " to " + move.slot);
  }
}

// A test's name may hold only letters, digits and underscores, so levels/special/01 becomes
// levels_special_01.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::ValuesIn(test::AllLevels()), [](const auto& info) {
  std::string name = info.param;
  std::ranges::replace(name, '/', '_');
  return name;
});

TEST(Campaign, GetsHarderAndNeverRepeatsItself) {
  ASSERT_EQ(CampaignLevels().size(), 30u);
  ASSERT_EQ(SpecialLevels().size(), 4u);
  std::set<std::string> loads;
  // Thirty levels make six chapters of five.
  std::vector<int> movesByChapter(6);
  for (int number = 1; const std::string& asset : CampaignLevels()) {
    const auto level = LoadAsset<LevelData>(asset);
    std::string load;
    // Describes the level without its colours: for each slot the name, the kind, whether it has a
    // target and whether it holds a wreck. Two levels with equal text would differ in colours at
    // most.
    for (const SlotData& slot : level.Slots()) {
      load += fmt::format("{} {} {} {};", slot.Name(), EnumName(slot.kind), slot.HasTarget(), slot.wreck);
    }
    EXPECT_TRUE(loads.insert(load).second) << asset << " differs from another only in its colours";
    EXPECT_FALSE(level.special) << asset;
    // From number 8 on there must be no solution in which parked cars stay where they are. The
    // first seven may still have one.
    EXPECT_TRUE(number < 8 || !Solve(level, {.moveParkedCars = false}))
        << asset << " is won by loading as the cars arrive";
    // The number is raised only after its use here: level 5 counts towards chapter (5 - 1) / 5 =
    // 0, level 6 towards 1 and level 30 towards 5.
    movesByChapter[(number++ - 1) / 5] += Solve(level).value().size();
  }
  // Chapters may need equally many moves in total, but never fewer than the one before.
  EXPECT_TRUE(std::ranges::is_sorted(movesByChapter)) << ToJson(movesByChapter);
  for (const std::string& asset : SpecialLevels()) EXPECT_TRUE(LoadAsset<LevelData>(asset).special) << asset;
}

TEST(Campaign, SecondLevelFollowsItsLesson) {
  test::PuzzleWorld world(LoadAsset<LevelData>(CampaignLevels()[1]));
  // The first turn lets Car 1 go from the bridge onto the ramp, and the second opens the slot
  // under the ramp to Car 2. With both targets filled the level is won.
  world.Make({{"Car 1", "Bridge"}, test::kTurn, {"Car 1", "Upper 1"}, test::kTurn, {"Car 2", "Lower 1"}});
  EXPECT_TRUE(world.HasWon());
}

}  // namespace
}  // namespace kesto::tow
