#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/game_world.h"

namespace kesto::test {
namespace {

struct Switch {
  const char* setting;
  // What a stand-in hears of a level while the switch is on.
  const char *journal, *call;
};

class SwitchedOff : public testing::TestWithParam<Switch> {};

TEST_P(SwitchedOff, TheGamePlaysAndTheServiceIsLeftAlone) {
  const auto [setting, journal, call] = GetParam();
  for (const bool on : {true, false}) {
    GameWorld world({.stored = {{"Level", 3}},
                     .assetPatches = {{"settings/global_config", fmt::format(R"({{"{}": {}}})", setting, on)}}});
    world.Win();
    world.Play("watch-ad-if-shown\npause\nresume\ntap-text \"Continue\"\nwait-text \"Level 5\"");
    world.Play("tap-object \"Skip\"\nwait 1");
    world.Quit();
    EXPECT_THAT(world.Errors(), testing::IsEmpty());
    EXPECT_EQ(ReadJournal(world.DataDir(), journal, call).empty(), !on);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, SwitchedOff,
                         testing::Values(Switch{"analyticsEnabled", "backend", "event"},
                                         Switch{"attributionEnabled", "adjust", ""},
                                         Switch{"advertisementEnabled", "mediation", ""},
                                         Switch{"abTestingEnabled", "remote_config", ""}),
                         [](const auto& test) { return test.param.setting; });

}  // namespace
}  // namespace kesto::test
