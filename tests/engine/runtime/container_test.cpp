/*
 * Checks how instances are bound by type, how systems are made for a run on demand, and how a
 * worker's tasks end before the scene does.
 */
#include "engine/runtime/container.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/runtime/worker.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

struct IHorn {
  int pitch = 1;
};
struct ILamp {
  int watts = 2;
};
struct Lorry : IHorn, ILamp {};

TEST(Container, BindsAndUnbindsOneInstanceUnderAllItsTypes) {
  Container container;
  Lorry& lorry = container.Bind<IHorn, ILamp>(std::make_shared<Lorry>());
  // The second base lies at an offset within the object, so a pointer stored without conversion
  // would fail here.
  EXPECT_EQ(&container.Resolve<ILamp>(), static_cast<ILamp*>(&lorry));
  // Names the concrete type, yet the entries for both bases go with it.
  container.Unbind<Lorry>();
  EXPECT_FALSE(container.TryResolve<IHorn>());
  EXPECT_THAT([&] { container.Resolve<ILamp>(); },
              testing::ThrowsMessage<ConfigError>(testing::HasSubstr("ILamp")));
}

// A system asked for again answers what is bound now: after it is unbound or replaced, and in the next run.
TEST(SystemOfRun, IsTheOneBoundInThisRunNow) {
  struct Odometer {
    int miles = 0;
  };
  Odometer* first = nullptr;
  {
    test::World world;
    first = &SystemOfRun<Odometer>();
    first->miles = 7;
    EXPECT_EQ(&SystemOfRun<Odometer>(), first);
    Services().Unbind<Odometer>();
    EXPECT_EQ(SystemOfRun<Odometer>().miles, 0) << "made anew once unbound";
    Odometer& replacement = Services().Bind(std::make_shared<Odometer>(Odometer{.miles = 3}));
    EXPECT_EQ(&SystemOfRun<Odometer>(), &replacement);
  }
  test::World world;
  EXPECT_EQ(SystemOfRun<Odometer>().miles, 0) << "a new run has its own";
}

TEST(Worker, FinishesItsTasksInOrderBeforeTheSceneGoes) {
  test::World world;
  const Ref<SceneObject> object = Scene().Create("object");
  std::string done;
  Worker worker;
  test::AllowErrors("first task");
  worker.Post([] { throw std::runtime_error("first task"); });
  for (const char letter : {'a', 'b'})
    worker.Post([&, letter] { done += object && !IsMainThread() ? letter : '?'; });
  // Quitting waits for the queue, so the tasks still find the object alive. A '?' would mean that
  // one ran on the main thread or too late, and a missing letter that the throw had stopped the
  // rest.
  world.Quit();
  EXPECT_EQ(done, "ab");
  EXPECT_TRUE(world.Logged("first task", LogType::Exception));
}

}  // namespace
}  // namespace kesto
