#include <gmock/gmock.h>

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

// Plays the script on a disk of its own, in a mount namespace, with `free` bytes left beside the data
// folder's files; the folder is copied back afterwards, whatever the exit status.
std::unique_ptr<Process> PlayOnASmallDisk(const Installation& game, const std::string& script, int64_t free) {
  const std::filesystem::path scriptFile = game.DataDir() / "test.script";
  WriteFileAtomically(scriptFile, script);
  const std::string shell = R"(set -e
    disk=$(mktemp -d)
    mount -t tmpfs -o size=8m tmpfs "$disk"
    cp -a "$1/." "$disk/data"
    room=$(df --output=avail -B1 "$disk" | tail -n 1)
    head -c $((room - $2)) /dev/zero > "$disk/filler"
    status=0
    "$3" --headless --seed 1 --data-dir "$disk/data" --script "$4" || status=$?
    cp -a "$disk/data/." "$1"
    exit $status)";
  return std::make_unique<Process>(
      "/usr/bin/unshare",
      std::vector<std::string>{"--map-root-user", "--mount", "sh", "-c", shell, "sh", game.DataDir(),
                               std::to_string(free), ExecutableDir() / "tow-puzzle", scriptFile});
}

TEST(FullDisk, CoinsAndUnlocksAreStoredWithoutTheHistoryAndTheStatusTellsOfTheLoss) {
  const Installation game;
  const std::string history = LongAdHistory(14'000);
  game.Store({{"rewarded-ad-container", history}});

  // Earns four rewards by ads, each of which the history records, and spends most of them.
  std::string script = kReachLevel + "tap-object \"Shop\"\nwait-text \"1 of 9 unlocked\"\n";
  for (const char* coins : {"150", "300", "450", "600"})
    script += fmt::format("wait 3\ntap-text \"Free coins\"\nwatch-ad\nwait-text \"{}\"\n", coins);
  script += "tap-text \"Unlock random\"\nwait-text \"2 of 9 unlocked\"\nwait 1\n";

  const auto run = PlayOnASmallDisk(game, script, 384 << 10);
  EXPECT_EQ(run->Wait(), 1);
  const std::string report =
      "The preferences could not all be stored before quitting: database or disk is full";
  EXPECT_THAT(run->Output(), HasSubstr(report));
  EXPECT_TRUE(LogFileContains(game.DataDir(), report));

  const auto stored = game.Stored();
  ASSERT_TRUE(stored.contains("CoinCount"));
  EXPECT_EQ(stored.at("CoinCount"), PreferenceValue(100));
  EXPECT_EQ(
      std::ranges::count_if(stored, [](const auto& entry) { return entry.first.starts_with("UnlockCar"); }),
      2);
  EXPECT_EQ(stored.at("rewarded-ad-container"), PreferenceValue(history));
}

}  // namespace
}  // namespace kesto::test
