/*
 * Builds a playable level out of its data when a LevelGroup wakes, and finds its slots and cars by
 * name afterwards. BuildLevel() runs the steps in the order of their needs: the truck's containers
 * feed the rules and routes, and the waiting cars feed both the CarManager and the queue. All of
 * it hangs under one "Level" object. The stage must already exist, because the last steps use the
 * main camera and the DevModController.
 */
#include "game/level/level_group.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "game/art/art.h"
#include "game/cars/car_controller.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_mover.h"
#include "game/level/car_builder.h"
#include "game/level/layout.h"
#include "game/level/puzzle_canvas.h"
#include "game/level/puzzle_stage.h"
#include "game/level/routes.h"
#include "game/level/truck_builder.h"
#include "game/puzzle/path_drawer.h"
#include "game/puzzle/puzzle_manager.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {
namespace {

using namespace layout;

// The box is 1 thick and centred at -0.5, so its top is the ground at y = 0. It is centred at z =
// -18.5 and 23 long, from -30 to -7. Its layer is one of the two in the ClickManager's mask.
void AddApron(SceneObject& root) {
  SceneObject& apron = root.AddChild("Apron", {0, -0.5f, (kApronRear + kApronFront) / 2});
  apron.layer = kSlotLayer;
  apron.Add<BoxCollider>(Vec3(kFloorWidth, 1, kApronFront - kApronRear));
}

// `containers` must match level.Slots() index by index. The puzzle gets the judged slots, plus the
// moving ones in a special level, while the routes are made from all slots.
void AddRules(SceneObject& root, const LevelData& level, const std::vector<Ref<TowContainer>>& containers) {
  auto& puzzle = root.Add<PuzzleManager>();
  const std::vector<SlotData> slots = level.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    // One match wins a special level and an empty target matches nothing, so there every slot can be listed.
    if (!slots[i].HasTarget() && !(level.special && slots[i].Moves())) continue;
    puzzle.containers.push_back(containers[i]);
    if (slots[i].target != kAnyColor) puzzle.levelColor.push_back(slots[i].target);
  }
  // A special level leaves this bag empty, as AddWaitingCars() gives each of its cars a skin
  // directly.
  if (!level.special) std::ranges::transform(level.bag, std::back_inserter(puzzle.colorIndex), ColorIndexOf);
  puzzle.random = level.random;
  root.Add<PathDrawer>().path = Routes(slots, containers);
}

// Cars wake, and so draw from the bag, in the order they are made; the lists that hold them run backwards.
std::vector<Ref<CarController>> AddWaitingCars(SceneObject& root, const LevelData& level) {
  std::vector<Ref<CarController>> cars;
  for (int i = 0; i < level.CarCount(); ++i) {
    CarController& car = AddCar(root, CarName(i), QueuePlace(i));
    car.Object().SetLocalEuler({0, 180, 0});
    car.Object().Get<RigidBody>()->isKinematic = true;
    // The bag is used in arrival order here. CarCount() is the bag's size in a special level, so
    // the index stays within it.
    if (level.special) {
      car._skinID = ColorIndexOf(level.bag[i]);
      car.CarColor = level.bag[i];
    }
    cars.insert(cars.begin(), car);
  }
  return cars;
}

// Entry i of the positions is one place ahead of where car i was put. Three cars start at z = -17,
// -9.2 and -1.4, and the positions are -24.8, -17 and -9.2. `cars` itself runs from the last
// arrival to the first.
void AddQueue(SceneObject& root, const std::vector<Ref<CarController>>& cars) {
  SceneObject& queue = root.AddChild("Queue");
  auto& mover = queue.Add<CarMover>();
  mover.cars = cars;
  // The front car has left for the pick position by the time the others move up.
  for (int i = 0; i < std::ssize(cars); ++i)
    mover.carPositions.push_back(queue.AddChild("Place", QueuePlace(i - 1)));
  for (const Vec3 point : kQueueRoute) mover.lastPath.push_back(queue.AddChild("Route", point));
  queue.AddChild("Spawn Point", kSpawnPoint).SetTag("CarSpawnPos");

  SceneObject& pick = queue.AddChild("Pick Position", kPickPoint);
  pick.SetTag("CarPos");
  pick.Add<BoxCollider>(Vec3(2, 1.2f, 1.6f)).isTrigger = true;
  pick.Add<CarPosController>();
}

// The result of FindChild() is used without a test, so the truck must be built first and the names
// must be those of real slots, as CheckCars() demands. The car's origin is kCarClearance above
// what it stands on, hence the lift.
void AddWrecks(SceneObject& root, const LevelData& level) {
  for (const std::string& slot : level.wrecks) {
    AddCar(root, "Wreck", root.FindChild(slot)->Position() + kUp * kCarClearance).crashCar = true;
  }
}

}  // namespace

void LevelGroup::OnWake() { BuildLevel(Object(), LoadAsset<LevelData>(_asset)); }

std::vector<Ref<SceneObject>> AddLevelGroups(SceneObject& parent, const std::vector<std::string>& assets) {
  std::vector<Ref<SceneObject>> groups;
  for (const std::string& asset : assets) {
    SceneObject& group = parent.AddChild(asset);
    // Must come before the LevelGroup is added: on an active object the behaviour would wake and
    // build its level at once.
    group.SetActive(false);
    group.Add<LevelGroup>(asset);
    groups.push_back(group);
  }
  return groups;
}

void BuildLevel(SceneObject& parent, const LevelData& level) {
  // Holds back waking until the function returns. Fields such as _skinID and crashCar are set
  // after their component is added, and would be set too late if it woke on creation.
  const DeferredWake untilComplete;
  SceneObject& root = parent.AddChild("Level");
  art::DressYard(root.AddChild("Yard"), level);
  AddApron(root);
  AddRules(root, level, AddTruck(root, level));
  const std::vector<Ref<CarController>> cars = AddWaitingCars(root, level);
  root.Add<CarManager>()._allCars = cars;
  AddQueue(root, cars);
  AddWrecks(root, level);
  AddPuzzleCanvas(root, level);
  art::FrameLevel(*Camera::Main(), level);
  AimCameraPresets(level);
}

// The name belongs to the stop, and the container is looked for from there up through its parents.
// An elevator keeps the name of the deck it started on.
TowContainer* FindSlot(std::string_view name) {
  const SceneObject* stop = Scene().FindByName(name);
  return stop ? stop->GetInParents<TowContainer>() : nullptr;
}

// Wrecks are all called "Wreck", so no CarName() finds one.
CarController* FindCar(std::string_view name) {
  const SceneObject* car = Scene().FindByName(name);
  return car ? car->Get<CarController>() : nullptr;
}

}  // namespace kesto::tow
