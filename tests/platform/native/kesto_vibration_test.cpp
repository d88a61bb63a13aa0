#include "platform/native/kesto_vibration.h"

#include "support/platform_world.h"

namespace kesto {
namespace {

TEST(KestoVibration, HandsThePluginTheDurationAlone) {
  test::PlatformWorld world;
  KestoVibration::VibrateSoft();
  KestoVibration::VibrateMedium();
  KestoVibration::VibrateHard();
  KestoVibration::Vibrate(5'000'000'000, 0.1f, 0.2f);
  world.Quit();

  std::vector<int64_t> durations;
  for (const Json& call : test::ReadJournal(world.DataDir(), "native-plugins", "VibrateDevice")) {
    durations.push_back(call.at("argument"));
  }
  EXPECT_THAT(durations, testing::ElementsAre(100, 250, 500, 5'000'000'000));
}

}  // namespace
}  // namespace kesto
