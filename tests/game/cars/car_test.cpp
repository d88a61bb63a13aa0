/*
 * Drives cars through small puzzle levels in a simulated world and checks where they stop, what
 * they wear and when the queue sends the next one. Each test builds a PuzzleWorld first, makes
 * moves or plays scripted input to advance the virtual clock, then reads the result from the scene
 * objects. The skin tests also depend on state shared through the catalogue, which remembers the
 * skins chosen last, so the order in which skins are chosen matters there.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/storage/preferences.h"
#include "game/cars/car_mover.h"
#include "game/cars/car_skin_process.h"
#include "game/level/car_builder.h"
#include "game/puzzle/puzzle_manager.h"
#include "game/puzzle/sample_levels.h"

namespace kesto::tow {
namespace {

using namespace layout;
using namespace test;
using testing::ElementsAre;

bool IsAtPickPosition(const CarController& car) {
  // The comparison is strict, so a car exactly half a unit from the pick point does not count as
  // being there.
  return glm::distance(car.Object().Position(), kPickPoint) < 0.5f;
}

TEST(Car, DrivesAtItsSpeedAtAnyFrameRateThenShakesAndBuzzesOnce) {
  for (const int framesPerSecond : {30, 60}) {
    PuzzleWorld world(RampAndElevator());
    // The rate is set before the first move, so the whole drive runs at it.
    Time().virtualFrameRate = framesPerSecond;
    world.Make({{"Car 1", "Lower 1"}});
    CarController& car = world.Car("Car 1");
    const float start = car.Object().Position().z;
    // Counted after the first move, so that a buzz during the setup does not enter the difference
    // checked at the end.
    const int buzzes = world.Haptics("MediumImpact");
    car.speed = 10;
    car.targetTow = world.Slot("Lower 3");
    world.Run(1);
    // At speed 10 a frame covers 0.33 units at 30 frames per second and 0.17 at 60. The tolerance
    // of 0.21 therefore fails a drive that is a whole frame out at 30, but allows one frame at 60.
    EXPECT_NEAR(car.Object().Position().z - start, 10, 0.21f);
    EXPECT_TRUE(car.smokeParticle->IsEmitting());

    ASSERT_TRUE(world.RunUntil([&] { return !car.IsMoving(); }));
    EXPECT_NEAR(car.Object().Position().z, ColumnCenter(3), 0.5f);
    EXPECT_EQ(car.Object().GetInChildren<Animator>()->CurrentState(), "CarShake");
    EXPECT_FALSE(car.smokeParticle->IsEmitting());
    // The extra second gives a second buzz time to show up; the count must have grown by exactly
    // one.
    world.Run(1);
    EXPECT_EQ(world.Haptics("MediumImpact"), buzzes + 1);
  }
}

TEST(Car, StopsAtWhatIsInItsWayAndGainsNothingBySendingAgain) {
  // Each row sets the level up with "before", then tries "move", which something must cut short.
  // In the first row Car 1 stands in column 2, so Car 2, sent to column 3, has to stop in column
  // 1.
  const struct {
    const char* what;
    Solution before;
    Move move;
    int stopsInColumn;
  } cases[] = {
      {"a car ahead", {{"Car 1", "Lower 2"}}, {"Car 2", "Lower 3"}, 1},
      {"a car behind", {{"Car 1", "Lower 3"}, {"Car 2", "Lower 1"}}, {"Car 1", "Bridge"}, 2},
      {"an edge ahead", {kTurn, {"Car 1", "Upper 2"}, kTurn}, {"Car 1", "Lower 3"}, 2},
      {"an edge behind", {kTurn, {"Car 1", "Upper 2"}, kTurn}, {"Car 1", "Bridge"}, 1},
      {"a lowered ramp behind", {{"Car 1", "Lower 2"}, kTurn}, {"Car 1", "Bridge"}, 2},
      {"a car at the top of the ramp", {kTurn, {"Car 1", "Upper 2"}}, {"Car 2", "Lower 3"}, 1},
  };
  for (const auto& [what, before, move, stopsInColumn] : cases) {
    PuzzleWorld world(RampAndElevator());
    world.Make(before);
    world.Make({move});
    const SceneObject& car = world.Car(move.car).Object();
    const Vec3 stopped = car.Position();
    EXPECT_NEAR(stopped.z, ColumnCenter(stopsInColumn), 1) << what;
    // Twelve copies of the same blocked move. The limit covers their total, so even a creep of
    // 0.001 units per attempt would add up to 0.012 and fail.
    world.Make(Solution(12, move));
    EXPECT_LT(glm::distance(car.Position(), stopped), 0.01f) << what;
  }
}

TEST(Car, BacksOffARampOntoAnElevator) {
  PuzzleWorld world(
      ParseLevel(R"({"upper": ["None", "Elevator", "Ramp"], "upperTargets": ["", "Pink", "Pink"],
                                   "lower": ["Bridge", "None", "Fixed"], "lowerTargets": ["", "", ""],
                                   "bag": ["Pink", "Pink"]})"));
  // Columns count from zero, with the bridge in column 0. "Upper 2" is thus the ramp, the third
  // entry of the upper row, and "Upper 1" the elevator before it.
  world.Make({kTurn, {"Car 1", "Upper 2"}, {"Car 1", "Upper 1"}});
  EXPECT_NEAR(world.Car("Car 1").Object().Position().z, ColumnCenter(1), 0.5f);
}

TEST(Car, WearsTheStoredSkinOrElseTheFirst) {
  // An index that names a skin is kept, as 4 is; 9 and -1 name none and fall back to skin 0.
  for (const auto& [stored, worn] : {std::pair(4, 4), {9, 0}, {-1, 0}}) {
    PuzzleWorld world;
    // The preference has to be stored before the level loads, because the car is dressed while the
    // level is built.
    Prefs().SetInt("CarID", stored);
    world.Load(FlatTruck());
    const auto& catalogue = DataAssets::CarObject::Get();
    // The catalogue entry is not a mesh itself, so the expected one comes from a second instance
    // of the same prefab.
    const auto& body = *Scene().Instantiate(catalogue.allSkins[worn].carMesh).Get<MeshRenderer>();
    EXPECT_EQ(world.Car("Car 1").carMesh->mesh, body.mesh);
    EXPECT_EQ(world.Car("Car 1").carMesh->material.color, catalogue.paints[ColorIndexOf("Pink")]);
    // The warning is tied to the fallback: it must appear for 9 and -1 and must not for 4.
    EXPECT_EQ(world.Logged("CarID", LogType::Warning), stored != worn);
  }
}

TEST(Car, OnASpecialLevelWearsItsVehicleAndLeavesThePlayersSkinAlone) {
  PuzzleWorld world(ParseLevel(R"({"special": true, "lower": ["Bridge", "Fixed", "Fixed"],
                                   "lowerTargets": ["", "", "Special"], "bag": ["Special", "Escort"]})"));
  const auto& catalogue = DataAssets::CarObject::Get();
  // The bag deals "Special" to Car 1 and "Escort" to Car 2, which wear special vehicles 0 and 1.
  for (const auto& [car, vehicle] : {std::pair("Car 1", 0), {"Car 2", 1}}) {
    const auto& body = *Scene().Instantiate(catalogue.specialCars[vehicle].carMesh).Get<MeshRenderer>();
    EXPECT_EQ(world.Car(car).carMesh->mesh, body.mesh) << car;
  }
  EXPECT_EQ(catalogue.CurrentSkin, nullptr);
}

TEST(CarSkin, NamesTheChosenSkinsPartsAndTheCataloguesCurrentMaterials) {
  PuzzleWorld world;
  auto& catalogue = DataAssets::CarObject::Get();
  const DataAssets::Car &owned = catalogue.allSkins[2], &vehicle = catalogue.specialCars[1];
  // Constructing a process also makes its choice current in the catalogue, so the order of these
  // declarations matters to the checks below.
  const CarSkinProcess skin(catalogue, false, 2), special(catalogue, 1);
  EXPECT_EQ(&skin.Catalogue(), &catalogue);
  // The two kinds fill different parts: an owned skin has no special wheels, while a special
  // vehicle gives its wheels only through SpecialWheels and has neither ordinary wheels nor a
  // crash body.
  EXPECT_THAT((std::vector{skin.Body(), skin.Wheels(), skin.CrashBody(), skin.SpecialWheels()}),
              ElementsAre(owned.carMesh, owned.wheelMeshes, owned.crashMesh, ""));
  EXPECT_THAT((std::vector{special.Body(), special.Wheels(), special.CrashBody(), special.SpecialWheels()}),
              ElementsAre(vehicle.carMesh, "", "", vehicle.wheelMeshes));
  EXPECT_EQ(skin.CrashMaterial(), owned.crashMeshMaterial);

  // Whichever process is asked, the current skins are the ones chosen last.
  const CarSkinProcess later(catalogue, false, 3);
  // Addresses are compared, not contents. The process built for skin 2 now answers with skin 3,
  // while the special vehicle chosen earlier stays current, since the two choices are kept apart.
  EXPECT_EQ(&skin.Materials(), &catalogue.allSkins[3].normalMaterial);
  EXPECT_EQ(&skin.OutlineMaterials(), &catalogue.allSkins[3].outlineMaterial);
  EXPECT_EQ(&later.SpecialMaterials(), &vehicle.normalMaterial);
  EXPECT_EQ(&later.SpecialOutlineMaterials(), &vehicle.outlineMaterial);
}

TEST(CarSkin, HasNoCurrentMaterialsBeforeASkinIsChosen) {
  PuzzleWorld world;
  auto& catalogue = DataAssets::CarObject::Get();
  const CarSkinProcess special(catalogue, 0);
  // Choosing a special vehicle does not count as choosing a skin, so asking for the ordinary
  // materials throws.
  EXPECT_THROW(special.Materials(), std::logic_error);
}

TEST(Car, WithAFixedColourLeavesTheBagAlone) {
  PuzzleWorld world(FlatTruck());
  PuzzleManager& puzzle = *Scene().Find<PuzzleManager>();
  puzzle.colorIndex = {1};
  CarController* car = nullptr;
  {
    // The car's fields must be set while this guard lives, since the car reads them as it wakes.
    // The inner block ends the guard before the checks.
    const DeferredWake untilSet;
    car = &AddCar(puzzle.Object(), "Fixed", QueuePlace(4));
    car->isCarColorAssignment = true;
    car->materialIndex = 2;
  }
  EXPECT_EQ(car->carMesh->material, car->materials[2]);
  // The bag held one colour and still does: the car took material 2 from its own index instead of
  // drawing from the bag.
  EXPECT_EQ(puzzle.GetColorIndexListCount(), 1);
}

TEST(Queue, BringsTheNextCarOnlyWhenThePickPositionIsFree) {
  PuzzleWorld world(RampAndElevator());
  EXPECT_TRUE(IsAtPickPosition(world.Car("Car 1")));
  world.Play("key Space\nwait 2");
  EXPECT_FALSE(world.Car("Car 2").Enabled());

  // With the bridge taken, the second car is sent but cannot leave.
  world.Make({{"Car 1", "Bridge"}, {"Car 2", "Lower 2"}});
  world.Play("key Space\nwait 2");
  EXPECT_TRUE(IsAtPickPosition(world.Car("Car 2")));
  EXPECT_FALSE(world.Car("Car 3").Enabled());

  world.Make({{"Car 1", "Lower 3"}, {"Car 2", "Lower 2"}});
  EXPECT_TRUE(IsAtPickPosition(world.Car("Car 3")));
  EXPECT_EQ(Scene().Find<CarMover>()->cars.size(), 3u);
}

TEST(Queue, TheFrontCarTakesItsRouteWithoutTurningAndFacesTheTruckFromTheSpawnPoint) {
  PuzzleWorld world(FlatTruck());
  world.Tap("Car 1");
  world.Tap("Lower 2");
  const SceneObject& car = world.Car("Car 2").Object();
  // Guards against an empty success: without it the test would pass even if the car went straight
  // to the pick position and never passed behind the spawn point.
  bool tookTheRoute = false;
  ASSERT_TRUE(world.RunUntil([&] {
    // Inside the condition, the heading is checked at each poll along the way and not just on
    // arrival.
    EXPECT_NEAR(car.Forward().x, 0, 1e-4f) << "at z " << car.Position().z;
    tookTheRoute |= car.Position().z < kSpawnPoint.z - 1;
    return IsAtPickPosition(world.Car("Car 2"));
  }));
  EXPECT_TRUE(tookTheRoute);
  EXPECT_NEAR(car.Forward().z, 1, 1e-4f);
}

}  // namespace
}  // namespace kesto::tow
