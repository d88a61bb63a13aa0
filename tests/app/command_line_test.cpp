/*
 * Runs the programs as child processes and judges them from outside, by exit status, terminal
 * output and the files they leave. Each test has a temporary folder for the program's data and
 * steers the run through options, a script or a signal. Where a signal is sent, the test first
 * waits for a line in the log file which shows that the run has got far enough. Status 2 means a
 * bad option or script, 1 a run that was refused, failed or was cut short, and 0 an orderly end.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "installation.h"
#include "services/remote_config/config_value.h"
#include "support/process.h"

namespace kesto {
namespace {

using test::Process;
using test::StartPlaying;
using testing::HasSubstr;

TEST(CommandLine, ABadOptionIsOneLineAndStatusTwo) {
  const test::TempDir folder;
  // 18446744073709551616 is 2 to the power of 64, one more than a 64-bit seed can hold. /dev/zero
  // never ends, so a program that read its file to the end before checking it would hang here
  // instead of failing.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"tow-puzzle", "--size", "540"},
      {"tow-puzzle", "--size", "0x0"},
      {"tow-puzzle", "--seed", "one"},
      {"tow-puzzle", "--seed", "-1"},
      {"tow-puzzle", "--seed", "18446744073709551616"},
      {"tow-puzzle", "--script", "no-such.script"},
      {"tow-puzzle", "--scene", "cutter"},
      {"kesto-example", "--scene", "garden"},
      {"tow-puzzle", "--remote-config", "no-such.json"},
      {"tow-puzzle", "--remote-config", "/dev/zero"},
      {"tow-puzzle", "--script", "/dev/zero"}};
  for (const auto& [program, option, value] : cases) {
    Process process(program, {"--headless", "--data-dir", folder.Path(), option, value});
    EXPECT_EQ(process.Wait(), 2) << option;
    EXPECT_THAT(process.Output(), HasSubstr(option));
    EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1) << process.Output();
  }
  Process endless("tow-puzzle", {"--headless", "--data-dir", folder.Path(), "--backend", "localhost:1",
                                 "--backend-ca", "/dev/zero"});
  EXPECT_EQ(endless.Wait(), 2);
  EXPECT_THAT(endless.Output(), HasSubstr("--backend-ca: /dev/zero is larger than"));
}

TEST(CommandLine, RemoteValuesBeyondTheLimitsAreRefusedAtOnce) {
  const test::TempDir folder;
  std::string tooMany = "{\"k0\":0";
  // With k0 this makes kMaxConfigValues members, which is already refused. The other text goes
  // over its limit by 8 bytes, the braces, key, colon and quotes around the value.
  for (size_t key = 1; key < kMaxConfigValues; ++key) tooMany += fmt::format(",\"k{}\":0", key);
  const std::pair<std::string, const char*> cases[] = {
      {tooMany + "}", "holds more than 50000 values"},
      {"{\"k\":\"" + std::string(kMaxConfigBytes, 'x') + "\"}", "is larger than 4 MiB"}};
  for (const auto& [text, message] : cases) {
    WriteFileAtomically(folder.Path() / "remote.json", text);
    Process process("tow-puzzle", {"--headless", "--data-dir", folder.Path() / "data", "--remote-config",
                                   folder.Path() / "remote.json"});
    EXPECT_EQ(process.Wait(), 2) << message;
    EXPECT_THAT(process.Output(), HasSubstr(message));
  }
}

TEST(CommandLine, AnUnreadableOverrideSetIsQuotedInPartOnTheTerminalAndInTheLog) {
  const test::TempDir folder;
  // The value is 1 MiB, within the limit for remote values, so the file itself is accepted. What
  // cannot be read is the override set inside it, and that does not end the run: the status is 0.
  const Json served{{"useMLConfigs", true}, {"mlAdToleratorTrue", std::string(1 << 20, 'x')}};
  WriteFileAtomically(folder.Path() / "remote.json", served.dump());
  const auto process =
      StartPlaying("tow-puzzle", folder.Path() / "data", "wait-log \"Override sets are ready\"",
                   {"--remote-config", (folder.Path() / "remote.json").string()});
  EXPECT_EQ(process->Wait(), 0);
  const std::string log = ReadFile(folder.Path() / "data/logs/game.log").value_or("");
  for (const std::string& output : {process->Output(), log}) {
    EXPECT_THAT(output, HasSubstr("bytes cut).\n Exception: the text is not valid JSON"));
    size_t longest = 0;
    // Measures each line. Where no line break follows, find returns npos and min turns that into
    // the end of the text, so an unfinished last line counts too.
    for (size_t start = 0, end = 0; start < output.size(); start = end + 1) {
      end = std::min(output.find('\n', start), output.size());
      longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, Log::kMaxLineBytes + 64);  // With the time and type before the message.
  }
}

TEST(CommandLine, TheStatusTellsHowTheScriptWent) {
  const test::TempDir folder;
  // 1e308 is a valid double but no acceptable time to wait. The last script is well formed and
  // fails only when it runs, as /dev/null is no folder to write into, hence 1 and not 2.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"wait 1", 0, ""},
      {"wait 1\njump", 2, "line 2"},
      {"wait 1\nwait 1e308", 2, "line 2: wait 1e308: 1e308 seconds"},
      {"wait 1\nstats /dev/null/stats.json", 1, "line 2"}};
  for (const char* program : {"tow-puzzle", "kesto-example"}) {
    for (const auto& [script, status, output] : cases) {
      const auto process = StartPlaying(program, folder.Path() / program, script);
      EXPECT_EQ(process->Wait(), status) << script;
      EXPECT_THAT(process->Output(), HasSubstr(output));
      // A run that succeeds prints nothing. This is what checks the first case, since any output
      // contains the empty text.
      EXPECT_EQ(process->Output().empty(), status == 0) << process->Output();
    }
  }
}

// Once start-up is over, when the quit alone is left to end the run in time.
constexpr std::string_view kStarted = "Tracking \"[AnalyticsEvent] SDKSession_Start";

TEST(CommandLine, ASecondProcessIsRefusedAndASignalQuitsInOrder) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const test::TempDir folder;
    const auto first = StartPlaying("tow-puzzle", folder.Path(), "sleep 600");
    // Until the first process is this far, it might not yet hold the folder, and the second could
    // be the one to get it.
    ASSERT_TRUE(test::WaitFor([&] { return test::LogFileContains(folder.Path(), kStarted); }));

    Process second("tow-puzzle", {"--headless", "--data-dir", folder.Path()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("in use by another process"));

    first->Signal(signal);
    EXPECT_EQ(first->Wait(), 0);
  }
}

// A commit that waits long for the disk is waited for, as what it stores is the player's; but not forever.
TEST(CommandLine, ASignalWaitsForASlowDiskToStoreWhatThePlayerHasUpToSixSeconds) {
  // A commit slowed by 1 second is finished within the limit and the quit is orderly. One slowed
  // by 20 is given up, which shows in the status, in the log and in a file left beside the
  // preferences.
  for (const auto& [slowness, status] : {std::pair{"1", 0}, {"20", 1}}) {
    const test::TempDir folder;
    const auto process =
        StartPlaying("tow-puzzle", folder.Path(), fmt::format("slow-disk {}\nsleep 600", slowness));
    ASSERT_TRUE(test::WaitFor([&] { return test::LogFileContains(folder.Path(), kStarted); }));
    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(), status) << slowness;
    EXPECT_EQ(test::LogFileContains(folder.Path(), "Quit at once on a signal"), status != 0) << slowness;
    EXPECT_EQ(exists(folder.Path() / "prefs.db-unstored"), status != 0) << slowness;
  }
}

TEST(CommandLine, ASignalWhileTheMainThreadIsHeldEndsTheRunAtOnceWithStatusOne) {
  const test::TempDir folder;
  // The first frame's commit, which stores the time of installation, is still waiting for the disk when the
  // signal comes.
  const auto process = StartPlaying("tow-puzzle", folder.Path(), "slow-disk 2\nwait 0.5\nhold 600");
  // The script is held for 600 seconds from here on, so the main thread cannot carry out the quit
  // and the run has to be ended without it.
  ASSERT_TRUE(test::WaitFor([&] { return test::LogFileContains(folder.Path(), "Holding the main thread"); }));
  process->Signal(SIGTERM);
  // The frame under way and the final commit are given up, and the status says so.
  EXPECT_EQ(process->Wait(), 1);
  EXPECT_TRUE(test::LogFileContains(folder.Path(), "Quit at once on a signal"));
  // The frames that had ended are stored, and the next start tells of the rest.
  EXPECT_TRUE(test::ReadStoredPreferences(folder.Path()).contains("kesto_install_time"));
  const auto next = StartPlaying("tow-puzzle", folder.Path(), "wait 1");
  EXPECT_EQ(next->Wait(), 0);
  EXPECT_THAT(next->Output(),
              HasSubstr("The preferences of the last session could not all be stored before it quit."));
}

TEST(CommandLine, ASignalWithTheMostRemoteValuesQuitsInOrderAndStoresTheLastWords) {
  const test::TempDir folder;
  // As many keys and bytes as are taken, which once made the teardown after the final commit slow.
  const size_t keys = kMaxConfigValues - 2;
  // With 50000 values and 4 MiB, 83 bytes fall to each of 49998 keys, and 67 of them are the
  // value. Comma, quotes, colon and a key like k49997 add 12, so the text stays below the limit at
  // 79 bytes a key.
  const std::string value(kMaxConfigBytes / keys - 16, 'v');
  std::string served = "{";
  for (size_t key = 0; key < keys; ++key)
    served += fmt::format("{}\"k{}\":\"{}\"", key ? "," : "", key, value);
  WriteFileAtomically(folder.Path() / "remote.json", served + "}");
  const auto process = StartPlaying("tow-puzzle", folder.Path() / "data", test::kReachLevel + "sleep 600",
                                    {"--remote-config", (folder.Path() / "remote.json").string()});
  ASSERT_TRUE(test::WaitFor(
      [&] { return test::LogFileContains(folder.Path() / "data", "Main finalized initialization."); }));
  process->Signal(SIGTERM);
  EXPECT_EQ(process->Wait(), 0);
  EXPECT_FALSE(test::LogFileContains(folder.Path() / "data", "Quit at once"));
  // Once the SDK has started, the quit pauses the session, and that is stored.
  EXPECT_THAT(test::ReadStoredPreferences(folder.Path() / "data")["tracking_data"],
              HasSubstr("\"_visible\":false"));
}

}  // namespace
}  // namespace kesto
