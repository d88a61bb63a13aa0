#include "services/remote_config/firebase_remote_config_stand_in.h"

#include <future>

#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

// Fetches and activates what it serves, as start-up does.
void Activate(FirebaseRemoteConfigStandIn& service) {
  std::promise<bool> activated;
  service.FetchAsync(std::chrono::seconds(0), [&](bool) {
    service.ActivateAsync([&](bool succeeded) { activated.set_value(succeeded); });
  });
  ASSERT_TRUE(activated.get_future().get());
}

// Each run is read from a file of at most kMaxJsonBytes, but its values may be written out longer.
TEST(FirebaseRemoteConfigStandIn, KeepsForTheNextRunOnlyValuesThatItCanReadBack) {
  test::World world;
  const ConfigValues small{{"i", KestoConfigValue("20")}};
  const ConfigValues large{{"i", KestoConfigValue("30")},
                           {"s", KestoConfigValue(std::string(kMaxJsonBytes, 's'))}};
  for (const ConfigValues* served : {&small, &large}) {
    FirebaseRemoteConfigStandIn service({}, *served);
    Activate(service);
  }
  const FirebaseRemoteConfigStandIn nextRun({}, {});
  EXPECT_EQ(nextRun.GetValue("i").source, ValueSource::StaticValue)
      << "the values kept before are not the last";
  EXPECT_TRUE(world.Logged("are not kept for the next run", LogType::Warning));
  EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "services/remote_config_activated.json.corrupt"));
}

}  // namespace
}  // namespace kesto
