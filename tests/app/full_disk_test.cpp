#include <optional>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/installation.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace kesto::test {
namespace {

using testing::HasSubstr;

// A player-modelling record of a long life of rewarded ads, far longer than the room left on the disk.
std::string LongAdHistory(int entries) {
  std::string record = R"({"_entries":[)";
  for (int entry = 0; entry < entries; ++entry) {
    record += fmt::format(R"({}{{"_entryGUID":"00000000-0000-4000-8000-{:012}",)"
                          R"("_detailTags":["kesto-time-detail","kesto-advertisement-detail"]}})",
                          entry ? "," : "", entry);
  }
  return record + "]}";
}

// Runs the shell text as root of a mount namespace of its own, where it may mount a disk.
std::unique_ptr<Process> InAMountNamespace(const std::string& shell, std::vector<std::string> arguments) {
  std::vector<std::string> options{"--mount", "sh", "-c", shell, "sh"};
  if (geteuid() != 0) options.insert(options.begin(), "--map-root-user");
  options.insert(options.end(), arguments.begin(), arguments.end());
  return std::make_unique<Process>("/usr/bin/unshare", options);
}

// Why the machine cannot give a test a disk of its own (a container without the right to make a namespace
// or to mount); nothing when it can.
std::optional<std::string> WhyNoDiskOfItsOwn() {
  const TempDir disk;
  const auto probe = InAMountNamespace(R"(mount -t tmpfs -o size=1m tmpfs "$1")", {disk.Path()});
  if (probe->Wait() == 0) return std::nullopt;
  return probe->Output();
}

// Plays the script on a disk of its own, of `size` as mount takes it, with `free` bytes left beside the data
// folder's files; the folder is copied back afterwards, whatever the exit status.
std::unique_ptr<Process> PlayOnASmallDisk(const Installation& game, const TempDir& disk,
                                          const std::string& script, int64_t free,
                                          const std::string& size = "8m") {
  const std::filesystem::path scriptFile = game.DataDir() / "test.script";
  WriteFileAtomically(scriptFile, script);
  const std::string shell = R"(set -e
    mount -t tmpfs -o size="$6" tmpfs "$1"
    cp -a "$2/." "$1/data"
    room=$(df --output=avail -B1 "$1" | tail -n 1)
    head -c $((room - $3)) /dev/zero > "$1/filler"
    status=0
    "$4" --headless --seed 1 --data-dir "$1/data" --script "$5" || status=$?
    cp -a "$1/data/." "$2"
    exit $status)";
  return InAMountNamespace(shell, {disk.Path(), game.DataDir(), std::to_string(free),
                                   ExecutableDir() / "tow-puzzle", scriptFile, size});
}

// Earns four rewards by ads, each of which the player's history records, and spends most of them.
std::string EarnAndSpend() {
  std::string script = kReachLevel + "tap-object \"Shop\"\nwait-text \"1 of 9 unlocked\"\n";
  for (const char* coins : {"150", "300", "450", "600"})
    script += fmt::format("wait 3\ntap-text \"Free coins\"\nwatch-ad\nwait-text \"{}\"\n", coins);
  return script + "tap-text \"Unlock random\"\nwait-text \"2 of 9 unlocked\"\nwait 1\n";
}

void ExpectTheCoinsAndUnlocksStored(const Installation& game) {
  const auto stored = game.Stored();
  ASSERT_TRUE(stored.contains("CoinCount"));
  EXPECT_EQ(stored.at("CoinCount"), PreferenceValue(100));
  EXPECT_EQ(
      std::ranges::count_if(stored, [](const auto& entry) { return entry.first.starts_with("UnlockCar"); }),
      2);
}

TEST(FullDisk, CoinsAndUnlocksAreStoredWithoutTheHistoryAndTheStatusTellsOfTheLoss) {
  if (const auto why = WhyNoDiskOfItsOwn()) GTEST_SKIP() << "No disk can be mounted for the test: " << *why;
  const Installation game;
  const std::string history = LongAdHistory(14'000);
  game.Store({{"rewarded-ad-container", history}});

  const TempDir disk;
  const auto run = PlayOnASmallDisk(game, disk, EarnAndSpend(), 384 << 10);
  EXPECT_EQ(run->Wait(), 1);
  const std::string report = "The preferences could not all be stored before quitting: ";
  EXPECT_THAT(run->Output(), HasSubstr(report));
  EXPECT_TRUE(LogFileContains(game.DataDir(), report));
  ExpectTheCoinsAndUnlocksStored(game);
  EXPECT_EQ(game.Stored().at("rewarded-ad-container"), PreferenceValue(history));
}

// On a disk of 400 KiB: a first start, and a player who has played before, with a little room or less.
TEST(FullDisk, EveryCoinAndUnlockIsStoredAndALossIsToldAtTheNextStart) {
  if (const auto why = WhyNoDiskOfItsOwn()) GTEST_SKIP() << "No disk can be mounted for the test: " << *why;
  // Where the history that waited for room fits in the last commit of the run, nothing at all is lost.
  struct Case {
    bool returning;
    int kib;
    std::optional<int> status;
  };
  const Case cases[] = {{false, 44, {}}, {false, 50, {}}, {false, 68, {}}, {false, 84, {}}, {false, 100, 0},
                        {true, 36, {}},  {true, 40, {}},  {true, 44, 0},   {true, 50, 0},   {true, 56, 0}};
  for (const auto& [returning, kib, expected] : cases) {
    SCOPED_TRACE(fmt::format("{} KiB free, {}", kib, returning ? "returning" : "first start"));
    const Installation game;
    if (returning) {
      ASSERT_TRUE(game.Plays(kReachLevel + "wait 2\n"));
    }
    const TempDir disk;
    const auto run = PlayOnASmallDisk(game, disk, EarnAndSpend(), kib << 10, "400k");
    const int status = run->Wait();
    if (expected) {
      EXPECT_EQ(status, *expected) << run->Output();
    }
    ExpectTheCoinsAndUnlocksStored(game);

    // The history may have had to wait, and then be lost; whatever was, the next start with room tells.
    const std::string told = "The preferences of the last session could not all be stored before it quit.";
    if (status == 1) {
      EXPECT_THAT(run->Output(), HasSubstr("could not all be stored before quitting"));
    } else {
      EXPECT_EQ(status, 0) << run->Output();
    }
    const auto next = game.Start("wait 1\n");
    EXPECT_EQ(next->Wait(), 0);
    EXPECT_EQ(next->Output().find(told) != std::string::npos, status == 1) << next->Output();
    EXPECT_EQ(LogFileContains(game.DataDir(), told), status == 1);
    EXPECT_EQ(game.Stored().at("CoinCount"), PreferenceValue(100));
  }
}

// The log and the services' journals grow with every frame, and would take the room that a first start needs.
TEST(FullDisk, AFirstStartKeepsTheRoomThatItsPreferencesNeed) {
  if (const auto why = WhyNoDiskOfItsOwn()) GTEST_SKIP() << "No disk can be mounted for the test: " << *why;
  const Installation game;
  const TempDir disk;
  const auto run = PlayOnASmallDisk(game, disk, EarnAndSpend(), 160 << 10);
  EXPECT_EQ(run->Wait(), 0) << run->Output();
  ExpectTheCoinsAndUnlocksStored(game);
}

}  // namespace
}  // namespace kesto::test
