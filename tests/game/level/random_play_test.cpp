// A player who taps and turns at random, also while things are moving, must not be able to break a level.
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/assets.h"
#include "game/cars/car_mover.h"
#include "game/level/layout.h"
#include "game/level/track.h"
#include "game/puzzle/click_manager.h"
#include "support/puzzle_world.h"

namespace kesto::tow {
namespace {

using namespace layout;

// Queues press and release at the point where the object is seen now. They take effect as the
// world steps on, by which time a moving object may be elsewhere.
void TapAt(const SceneObject& object) {
  const Vec2 point = Camera::Main()->WorldToScreen(object.Position());
  Input().Push({.kind = InputEvent::Kind::Press, .position = point});
  Input().Push({.kind = InputEvent::Kind::Release, .position = point});
}

// Of a car that has left the queue; empty when it is where a car can be.
std::string Mishap(const CarController& car) {
  const SceneObject& object = car.Object();
  // The lane runs along x = 0, and a car on the truck or the apron may leave it by no more than
  // 0.01.
  if (std::abs(object.Position().x) > 0.01f) return "is off the lane";
  const float z = object.Position().z, offCenter = std::abs(z - ColumnCenter(std::ceil(z / kSlotPitch)));
  // A slot is longer than a car by kSlotPitch - kCarLength, so half of that is the furthest a car
  // within one slot can stand from its centre. Moving cars are between slots by nature and are not
  // asked.
  if (!car.IsMoving() && z > kApronFront && offCenter > (kSlotPitch - kCarLength) / 2)
    return "stands across two slots";
  // The y part of the up vector is the cosine of the tilt, and a smaller cosine means a steeper
  // car. The limit is the ramp's angle plus 4 degrees.
  if (object.Up().y < std::cos(glm::radians(kRampAngle + 4))) return "has tipped";
  for (const float axle : {-kAxleOffset, kAxleOffset}) {
    // One ray for each axle, cast along the car's own down direction, so that on a slope it meets
    // the floor squarely.
    const auto floor = Physics().Raycast({object.ToWorld({0, 0, axle}), -object.Up()}, 3, MaskOf(kSlotLayer));
    // A car at rest on its wheels measures kCarClearance. A moving car may be up to 0.6 above that
    // and a standing one 0.15, while 0.15 is the limit for sinking in both. No floor within 3
    // units counts as a wheel in the air too.
    if (!floor || floor->distance > kCarClearance + (car.IsMoving() ? 0.6f : 0.15f))
      return "has a wheel in the air";
    if (floor->distance < kCarClearance - 0.15f) return "has a wheel in the floor";
  }
  for (const CarController* other : Scene().FindAll<CarController>()) {
    // Measures the other car's origin in this car's frame. Two boxes of equal size and direction
    // overlap only where the distance is below the full size on all three axes at once; a
    // difference in tilt is not taken into account.
    const Vec3 apart = glm::abs(object.ToLocal(other->Object().Position()));
    if (other != &car && glm::all(glm::lessThan(apart, Vec3(kCarWidth, kCarHeight, kCarLength)))) {
      return "is inside " + other->Object().name;
    }
  }
  return "";
}

// Each level once, with a seed of its own; a longer range of seeds goes round again.
class RandomPlay : public testing::TestWithParam<int> {
 protected:
  static LevelData Level() {
    const std::vector<std::string> levels = test::AllLevels();
    return LoadAsset<LevelData>(levels[GetParam() % levels.size()]);
  }

  template <class T>
  T AnyOf(const std::vector<T>& all) {
    // The upper end of the range is never drawn, so the index stays inside the list. The list must
    // not be empty.
    return all[random.Range(0, std::ssize(all))];
  }

  // The sends that the truck's layout allows as it stands. The queue's front car only now and then, so that
  // there stays room to move.
  test::Solution OpenMoves() {
    const std::vector<SlotData> slots = level.Slots();
    std::vector<const CarController*> cars;
    unsigned turned = 0;
    for (const SlotData& data : slots) {
      const TowContainer& slot = world.Slot(data.Name());
      // Sets bit i for slot i when its ramp is turned or its elevator flag is set. The size of
      // cars is the slot's index here because the car is added only afterwards: the third slot
      // gives 1 << 2 = 4.
      turned |= (slot.rotateRamp || slot.ElevatorRamp) << cars.size();
      cars.push_back(slot.ContainedCar());
    }
    const Track track(slots, turned);
    test::Solution moves;
    // Follows the track from the given slot in one direction and notes a move to each free slot,
    // until the track ends or a parked car blocks the way.
    const auto drive = [&](const CarController& car, int slot, int (Track::*next)(int) const) {
      for (; slot != Track::kNowhere && !cars[slot]; slot = (track.*next)(slot)) {
        moves.push_back({car.Object().name, slots[slot].Name()});
      }
    };
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
      // Empty slots have nothing to send, and a crashCar is never sent; it still blocks the way
      // for others, since it stays in the list of cars.
      if (!cars[slot] || cars[slot]->crashCar) continue;
      drive(*cars[slot], track.Ahead(slot), &Track::Ahead);
      drive(*cars[slot], track.Behind(slot), &Track::Behind);
    }
    const auto& queue = Scene().Find<CarMover>()->cars;
    // The front car enters at slot 0. It is offered when nothing on the truck can move, and
    // otherwise in one round of five.
    if (!queue.empty() && (moves.empty() || random.Range(0, 5) == 0)) drive(*queue.front(), 0, &Track::Ahead);
    return moves;
  }

  // Must stay ahead of the world, which is built from it; members are initialised in the order of
  // their declaration.
  const LevelData level = Level();
  test::PuzzleWorld world{level};
  Random random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlay, EveryOpenSlotCanBeTappedAndReached) {
  for (int made = 0; made < 45 && !world.HasWon(); ++made) {
    const test::Solution moves = OpenMoves();
    // Turns the ramps when no car can be sent, and otherwise in one round of three. A turn uses up
    // one of the 45 rounds as well.
    if (moves.empty() || random.Range(0, 3) == 0) {
      Scene().Find<ClickManager>()->RotateContainer();
      world.Make({});
      continue;
    }
    const test::Move move = AnyOf(moves);
    world.Make({move});
    const CarController& car = world.Car(move.car);
    // Arrival is checked first, so that a car which never got there is reported as such and not by
    // its odd position.
    ASSERT_EQ(world.Slot(move.slot).ContainedCar(), &car)
        << move.car << " to " << move.slot << ", move " << made;
    ASSERT_EQ(Mishap(car), "") << move.car << " in " << move.slot << ", move " << made;
  }
}

TEST_P(RandomPlay, NeverLeavesACarFallenInsideAnotherOrInAFloor) {
  const std::vector<CarController*> cars = Scene().FindAll<CarController>();
  const std::vector<TowContainer*> slots = Scene().FindAll<TowContainer>();
  ClickManager& input = *Scene().Find<ClickManager>();
  int sent = 0;
  input.CarSent.Add([&](TowContainer&) { ++sent; });

  for (int frame = 0; frame < 1500 && !world.HasWon(); ++frame) {
    // Of the 100 values, 0 to 3 turn the ramps, 4 presses Space and 60 to 99 tap. The other 55
    // leave the frame alone, which gives things time to move.
    const int action = random.Range(0, 100);
    if (action < 4) input.RotateContainer();
    if (action == 4) Input().Push({.kind = InputEvent::Kind::Key, .text = "Space"});
    // With a car chosen the tap goes to the stopping point of some slot, otherwise to some car.
    if (action >= 60) TapAt(input.Car ? *AnyOf(slots)->stopTransform : AnyOf(cars)->Object());
    world.Step();
    for (const CarController* car : cars) {
      // Cars still in the queue, or not yet at the pick point, are outside what Mishap can judge.
      if (car->Object().Position().z < kPickPoint.z - 0.1f || car->Object().Position().x > kQueueX - 1)
        continue;
      ASSERT_EQ(Mishap(*car), "") << car->Object().name << " at " << ToJson(car->Object().Position())
                                  << " in frame " << frame;
    }
  }
  // Without a few cars sent, the checks in the loop would have had hardly anything to look at.
  EXPECT_GE(sent, 3);
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

// The 30 campaign levels and 4 special ones make 34, so the seeds 0 to 33 take each index once.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 34));

}  // namespace
}  // namespace kesto::tow
