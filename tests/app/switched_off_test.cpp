#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/hit_test.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

struct Switch {
  const char* setting;
  bool (*leftItsMark)(GameWorld&);
};

bool Journalled(GameWorld& world, const char* service, const char* call) {
  world.Quit();
  return !ReadJournal(world.DataDir(), service, call).empty();
}

const Switch kSwitches[] = {
    {"analyticsEnabled", [](GameWorld& world) { return Journalled(world, "backend", "event"); }},
    {"attributionEnabled", [](GameWorld& world) { return Journalled(world, "adjust", ""); }},
    {"advertisementEnabled", [](GameWorld&) { return ui::IsTextVisible("Test Ad"); }},
    {"abTestingEnabled", [](GameWorld& world) { return world.Game().TweenDuration() == 0.25f; }},
};

TEST(SwitchedOff, TheGamePlaysOnWithoutAnyOneOfItsServices) {
  // With analytics off no session starts, so the quit is a pause without a continue before it.
  AllowErrors("Consecutive App Pause Requested For Tracking Data");
  for (const auto& [setting, leftItsMark] : kSwitches) {
    for (const bool on : {true, false}) {
      const std::string patch = fmt::format(R"({{"{}": {}}})", setting, on);
      SCOPED_TRACE(patch);
      GameWorld world({.stored = {{"Level", 3}},
                       .remoteValues = R"({"TweenDuration": 0.25})",
                       .assetPatches = {{"settings/global_config", patch}}});
      world.Win();
      world.Play("pause\nresume\ntap-text \"Continue\"\nwait-text \"Level 5\"\ntap-object \"Skip\"\nwait 1");
      EXPECT_EQ(world.LogCount("", LogType::Exception), 0);
      EXPECT_EQ(leftItsMark(world), on);
    }
  }
}

}  // namespace
}  // namespace kesto::test
