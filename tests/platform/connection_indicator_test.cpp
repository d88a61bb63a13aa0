#include "platform/connection_indicator.h"

#include "support/platform_world.h"

namespace kesto {
namespace {

ConnectionIndicator& AddIndicator() {
  SceneObject& object = Scene().Create("Indicator");
  auto& indicator = object.Add<ConnectionIndicator>();
  indicator.indicator = object.Add<ui::Image>();
  return indicator;
}

TEST(ConnectionIndicator, TurnsConnectedWithALoginOrStartsThatWay) {
  test::PlatformWorld world;
  const ConnectionIndicator &early = AddIndicator(), &destroyed = AddIndicator();
  world.Step();
  EXPECT_EQ(early.indicator->sprite, early.disconnectionIcon);

  destroyed.Object().Destroy();
  world.LogIn();
  const ConnectionIndicator& late = AddIndicator();
  world.Step();
  EXPECT_EQ(early.indicator->sprite, early.connectionIcon);
  EXPECT_EQ(late.indicator->sprite, late.connectionIcon);
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kesto
