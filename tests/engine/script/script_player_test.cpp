/*
 * Plays whole scripts and checks that mistakes are found before the first step runs, that log
 * waits look both back and ahead, and which clocks a pause stops.
 */
#include "engine/script/script_player.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/runtime/device.h"
#include "support/world.h"

namespace kesto {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ScriptPlayer, RefusesABadScriptBeforePlayingAnyOfIt) {
  test::World world;
  const std::pair<std::string, const char*> cases[] = {
      {"jump", "no such step"},
      {"wait", "takes 1 argument"},
      {"wait soon", "\"soon\" is not a number"},
      {"wait nan", "is not a number"},
      {"wait 1e308", "1e308 seconds does not lie between 0 and 3600"},
      {"sleep -1", "-1 seconds does not lie between 0 and 3600"},
      {"drag 0 0.5 1 -0.1", "-0.1 does not lie between 0 and 1"},
      {"wait-log \"open", "quote is not closed"}};
  for (const auto& [step, problem] : cases) {
    const std::string script = "offline\n\n# comment\n" + step;
    EXPECT_THAT([&] { world.Play(script); },
                ThrowsMessage<ConfigError>(AllOf(HasSubstr("line 4"), HasSubstr(problem))));
  }
  EXPECT_TRUE(ThisDevice().IsOnline());
}

TEST(ScriptPlayer, WaitsForEarlierAndLaterLogLinesAndGivesUpOnOthers) {
  test::World world;
  Log::Info("said \"#1\" early");
  CallAfter(Scene().Create("clock"), 60, [] { Log::Info("said late"); });
  // A # inside quotes belongs to the text, while the one after the closing quote starts a comment.
  world.Play(R"(wait-log "\"#1\" early"  # with quotes
                wait-log "late")");
  EXPECT_NEAR(Time().Now(), 60, 0.1);

  // With no patience left, the wait fails instead of hanging, and the error names the line of the
  // step.
  world.Script().patience = {};
  EXPECT_THAT([&] { world.Play("wait 1\nwait-log \"never\""); },
              ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
}

TEST(ScriptPlayer, TheDateGoesOnDuringAPauseAndGameTimeDoesNot) {
  test::World world;
  const int64_t start = Time().UnixMs();
  world.Play("pause\nwait 600\nresume");
  // 600 seconds are 600,000 ms; the margin allows for a few frames around the pause.
  EXPECT_NEAR(Time().UnixMs() - start, 600'000, 150);
  EXPECT_LT(Time().Now(), 0.1);
}

}  // namespace
}  // namespace kesto
