/*
 * Checks the small building blocks of the game's objects: behaviours that are switched on and off,
 * singletons that outlive a scene load, and routines that wait. Each test makes a world first,
 * because activation, lookup and waiting all work through the scene and the clock, and then steps,
 * reloads or restarts it.
 */
#include <gmock/gmock.h>

#include "game/framework/routine_util.h"
#include "game/framework/singleton.h"
#include "support/world.h"

namespace kesto::tow {

// Declared outside the unnamed namespace because its qualified name is checked as part of the
// created object's name.
struct Bank : Singleton<Bank> {};

namespace {

// Collects its own hooks and the test's listener calls in one list, so that their order relative
// to each other can be compared.
struct Lamp : BaseBehaviour {
  std::vector<std::string> calls;

  void OnActive() override { calls.push_back("OnActive"); }
  void OnPassive() override { calls.push_back("OnPassive"); }
};

TEST(BaseBehaviour, OnlyActiveIsGuardedAndListenersHearBeforeTheObjectChanges) {
  test::World world;
  Lamp& lamp = Scene().Create("Lamp").Add<Lamp>();
  lamp.Activated.Add(
      [&](bool on) { lamp.calls.push_back(fmt::format("{} {}", on, lamp.Object().IsActive())); });
  // The lamp is active already, so this call leaves no entry, while both calls of Passive do. In
  // "false true" the first word is the state announced and the second the object's state at that
  // moment, which is still the old one.
  lamp.Active();
  lamp.Passive();
  lamp.Passive();
  lamp.Active();
  EXPECT_THAT(lamp.calls, testing::ElementsAre("false true", "OnPassive", "false false", "OnPassive",
                                               "true false", "OnActive"));
  EXPECT_TRUE(lamp.IsActivated() && lamp.Object().IsActive());
}

TEST(Singleton, IsCreatedOrFoundKeptAndGoneOnceOneIsDestroyed) {
  test::World world([] { Scene().RegisterScene("Empty", [] {}); });
  const Ref<Bank> created = Bank::Instance();
  EXPECT_EQ(created->Object().name, "(singleton) kesto::tow::Bank");
  Scene().LoadNow(0);
  // The same address after a scene load shows that the object was kept and not made anew.
  EXPECT_EQ(Bank::Instance(), &*created);

  // The restart drops the kept instance; otherwise the one placed below could not become the
  // singleton.
  world.Restart();
  const Ref<Bank> placed = Scene().Create("Bank").Add<Bank>();
  EXPECT_EQ(Bank::Instance(), &*placed);
  Scene().LoadNow(0);
  EXPECT_TRUE(placed);

  world.Restart();
  const Ref<Bank> first = Scene().Create("First").Add<Bank>();
  Scene().Create("Second").Add<Bank>();
  EXPECT_EQ(Bank::Instance(), &*first);
  Scene().LoadNow(0);
  EXPECT_FALSE(first) << "of two, neither is kept";
  // Null and not a fresh object: after an instance has been destroyed, asking again creates none.
  EXPECT_EQ(Bank::Instance(), nullptr);
}

TEST(RoutineUtil, OnlyTheRealTimeWaitIgnoresTheTimeScale) {
  test::World world;
  Lamp& lamp = Scene().Create("Lamp").Add<Lamp>();
  Time().timeScale = 0;
  bool waited = false, followed = false;
  lamp.StartRoutine(RoutineUtil::WaitAndDo(0.5f, [&] { waited = true; }));
  lamp.StartRoutine(RoutineUtil::WaitUntil([&] { return waited; }, [&] { followed = true; }));
  // A wait of 0 is over within StartRoutine itself.
  EXPECT_FALSE(lamp.StartRoutine(RoutineUtil::WaitForRealTime(0)).IsRunning());
  const RoutineHandle real = lamp.StartRoutine(RoutineUtil::WaitForRealTime(1));
  // The real second ends somewhere between the 25th and the 35th step, although scaled time stands
  // still throughout.
  world.Step(25);
  EXPECT_TRUE(real.IsRunning());
  world.Step(10);
  EXPECT_FALSE(real.IsRunning() || waited || followed);
  Time().timeScale = 1;
  // Scaled time runs again, so the 0.5 second wait ends within these 0.6 seconds, and the routine
  // waiting for its flag follows.
  world.Run(0.6);
  EXPECT_TRUE(followed);
}

}  // namespace
}  // namespace kesto::tow
