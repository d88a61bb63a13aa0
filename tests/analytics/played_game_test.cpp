// Analytics under the real game.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "analytics/analytics_world.h"
#include "platform/kesto_platform.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Returns the summaries that contain part, in the order of the service's journal. The match is on
// plain text, so callers choose a part that cannot turn up in calls they do not mean.
std::vector<std::string> CallsAbout(const std::string& part, const World& world, const std::string& service) {
  std::vector<std::string> calls;
  for (const Json& call : ReadJournal(world.DataDir(), service)) {
    if (const std::string summary = Summary(call); summary.find(part) != std::string::npos)
      calls.push_back(summary);
  }
  return calls;
}

// The stored Level is 2 and the level played is reported as 3.
TEST(PlayedGame, AWonLevelIsReportedToEveryService) {
  GameWorld world({.stored = {{"Level", 2}}});
  world.RunUntilStarted();
  world.Win();
  // Events for the backend wait in a queue. Quitting before it is empty could leave the completed
  // level out of the journal that is read below.
  ASSERT_TRUE(world.RunUntil([] { return KestoPlatform::PendingAnalyticsEventCount() == 0; }));
  world.Quit();

  // The blanks on both sides keep out a level=30 as well as longer names that end in level.
  EXPECT_THAT(CallsAbout(" level=3 ", world, "backend"),
              ElementsAre(StartsWith("event Level_Start "), StartsWith("event Level_Completed ")));
  EXPECT_THAT(CallsAbout(" level=", world, "firebase_analytics"),
              ElementsAre("level_start level=long:3 score=long:0", "level_up level=long:3 score=long:0"));
  EXPECT_THAT(CallsAbout("Level_", world, "game_analytics"),
              ElementsAre("NewProgressionEvent Start Level_3 0", "NewProgressionEvent Complete Level_3 0"));
  EXPECT_THAT(CallsAbout("fb_level", world, "facebook"),
              ElementsAre("fb_mobile_level_achieved 3.0 fb_level=3"));
}

TEST(PlayedGame, IsWonWithAnalyticsOrAttributionSwitchedOff) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"analyticsEnabled": false})", "Analytics module is disabled"},
      {R"({"attributionEnabled": false})", "Attribution module is disabled"}};
  // Switched off, analytics starts no session, so the quit is a second pause for the record.
  AllowErrors("Consecutive App Pause Requested For Tracking Data");
  for (const auto& [patch, warning] : cases) {
    GameWorld world({.stored = {{"Level", 2}}});
    world.RunUntilStarted();
    // The patch is made after a first start and takes effect through the restart, so the module
    // finds itself switched off while the player's stored level is kept.
    world.Config().assetPatches["settings/global_config"] = patch;
    world.Restart();
    world.AwaitNextAttempt();
    world.Win();
    EXPECT_TRUE(world.Logged(warning)) << patch;
    EXPECT_THAT(world.Errors(), IsEmpty()) << patch;
  }
}

}  // namespace
}  // namespace kesto::test
