#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/installation.h"
#include "game/shop/economy_manager.h"
#include "game/shop/item_keys.h"

namespace kesto::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kCoins = 9000;
// Long enough to log in and send a backlog; the clock waits for the stand-in.
constexpr char kDeliver[] = "wait-log \"Main finalized initialization.\"\nwait 20\n";
constexpr char kShopAndBack[] =
    "tap-object \"Shop\"\nwait-text \"Unlock random\"\ntap-object \"ReturnButton\"\nwait-text \"Level\"\n";

// The coins, and what the items that do not come free have cost.
int Wealth(const std::map<std::string, PreferenceValue>& stored) {
  const tow::EconomyManager prices;
  int wealth = std::get<int>(stored.at("CoinCount"));
  for (const auto& [key, value] : stored) {
    if (key.ends_with('0')) continue;
    if (key.starts_with(tow::kCarKeys.unlockPrefix)) wealth += prices.GetCarValue();
    if (key.starts_with(tow::kEnvironmentKeys.unlockPrefix)) wealth += prices.GetEnvValue();
  }
  return wealth;
}

// What the game could not read, and kept under its name plus ".corrupt": values and files.
std::vector<std::string> SetAside(const Installation& game) {
  std::vector<std::string> names;
  for (const auto& [key, value] : game.Stored()) names.push_back(key);
  for (const std::filesystem::path& file : game.Files()) names.push_back(file);
  std::erase_if(names, [](const std::string& name) { return name.find(".corrupt") == std::string::npos; });
  return names;
}

std::string ShoppingAndPlaying() {
  const std::string buy = "tap-text \"Unlock random\"\nwait 5\n";
  return kReachLevel + "offline\ntap-object \"Shop\"\n" + buy + buy + buy + "pause\nresume\n" +
         "tap-object \"Environments Tab\"\n" + buy + "online\n" + buy + buy +
         "tap-object \"ReturnButton\"\n" + "wait-text \"Level 3\"\noffline\n" + WinningSteps("levels/03");
}

TEST(InterruptedPlay, AKillAtAnyMomentLosesNoPurchaseAndNoCachedEvent) {
  constexpr int kKills = 12;
  const Installation fresh;
  fresh.Store({{"Level", 2}, {"CoinCount", kCoins}});
  const std::string script = ShoppingAndPlaying();

  const Installation whole = fresh;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(whole.Plays(script));
  const auto length = std::chrono::steady_clock::now() - start;
  // The won level pays as it is passed; the seed makes the amount the same in every run.
  const int earned = Wealth(whole.Stored()) - kCoins;
  ASSERT_THAT(earned, testing::AllOf(testing::Ge(100), testing::Lt(130)));
  ASSERT_EQ(whole.Stored().at("Level"), PreferenceValue(3));
  ASSERT_THAT(CachedReplayIds(whole.DataDir()), testing::Not(IsEmpty()));

  Random random = SeededRandom();
  for (int kill = 0; kill < kKills; ++kill) {
    const float moment = (kill + random.Value()) / kKills;
    SCOPED_TRACE(testing::Message() << "killed after " << moment << " of the script");
    const Installation game = fresh;
    const auto process = game.Start(script + "sleep 600");
    std::this_thread::sleep_for(length * moment);
    process->Signal(SIGKILL);
    ASSERT_EQ(process->Wait(), 128 + SIGKILL) << process->Output();

    // Looking at a copy leaves the recovery of the store to the game.
    const Installation remains = game;
    const bool passed = remains.Stored().at("Level") == PreferenceValue(3);
    const int wealth = kCoins + (passed ? earned : 0);
    EXPECT_EQ(Wealth(remains.Stored()), wealth);
    EXPECT_TRUE(game.Plays(kReachLevel + kShopAndBack + kDeliver));
    EXPECT_THAT(SetAside(game), IsEmpty());
    EXPECT_EQ(Wealth(game.Stored()), wealth);
    EXPECT_THAT(DeliveredReplayIds(game.DataDir()), IsSupersetOf(CachedReplayIds(remains.DataDir())));
  }
}

// The won panel shows two seconds after the win is reported, and stays until the player goes on.
TEST(InterruptedPlay, AWinIsKeptWithItsCoinsFromTheMomentItIsReported) {
  const TempDir marks;
  const std::pair<double, bool> interruptions[] = {{0, false},  {1, false},  {1.9, false}, {4, false},
                                                   {0.5, true}, {1.9, true}, {4, true}};
  for (const auto& [seconds, kills] : interruptions) {
    SCOPED_TRACE(testing::Message() << (kills ? "killed " : "quit ") << seconds << " s after the win");
    const Installation game;
    game.Store({{"Level", 2}});
    // A kill comes by the wall clock, as a player's would; a quit waits for the commit in any case.
    const std::string script =
        kills ? kReachLevel + WinningSteps("levels/03", 0) + fmt::format("sleep {}\n", seconds)
              : kReachLevel + WinningSteps("levels/03", seconds);
    if (kills) {
      const std::filesystem::path there = marks.Path() / std::to_string(seconds);
      const auto process = game.Start(script + "stats \"" + there.string() + "\"\nsleep 600");
      ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(there); }));
      process->Signal(SIGKILL);
      ASSERT_EQ(process->Wait(), 128 + SIGKILL) << process->Output();
    } else {
      ASSERT_TRUE(game.Plays(script));
    }

    const auto stored = game.Stored();
    EXPECT_EQ(stored.at("Level"), PreferenceValue(3));
    EXPECT_THAT(stored.contains("CoinCount") ? std::get<int>(stored.at("CoinCount")) : 0,
                testing::AllOf(testing::Ge(100), testing::Lt(130)));
    EXPECT_TRUE(game.Plays(kReachLevel + "wait-text \"Level 4\""));
  }
}

// The frames stop right after the win's frame, or one frame later, and the kill comes once they are stored.
TEST(InterruptedPlay, AKillRightAfterTheWinIsStoredKeepsItsReport) {
  const std::string winning = WinningSteps("levels/03");
  const std::string moves = winning.substr(0, winning.rfind("wait-won"));
  for (const char* stop : {"hang-at-win\n", "wait-won\nhang-at-win\n"}) {
    SCOPED_TRACE(stop);
    const Installation game;
    game.Store({{"Level", 2}});
    // Offline, so that no report is delivered, and deleted, before the kill.
    const auto process = game.Start(kReachLevel + "offline\n" + moves + stop);
    ASSERT_TRUE(WaitFor([&] { return ReadStoredPreferences(game.DataDir())["Level"] == "3"; }));
    process->Signal(SIGKILL);
    ASSERT_EQ(process->Wait(), 128 + SIGKILL) << process->Output();

    const auto stored = ReadStoredPreferences(game.DataDir());
    EXPECT_NE(stored.at("CoinCount"), "0");
    constexpr std::string_view kEntry = "kesto_event_";
    std::set<std::string> reports;
    for (const auto& [key, value] : stored) {
      if (key.starts_with(kEntry) && value.find(R"("Name":"Level_Completed")") != std::string::npos) {
        reports.insert(key.substr(kEntry.size()));
      }
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(game.Plays(kReachLevel + kDeliver));
    EXPECT_THAT(DeliveredReplayIds(game.DataDir()), IsSupersetOf(reports));
  }
}

TEST(InterruptedPlay, WithNoBackendFromTheFirstStartTheGamePlaysAndALaterRunDelivers) {
  const Installation game;
  // Nothing listens on port 1.
  ASSERT_TRUE(game.Plays(kReachLevel + WinningSteps("levels/01"), {"--backend", "127.0.0.1:1"},
                         {"KESTO_API_KEY=key"}));
  const std::set<std::string> cached = CachedReplayIds(game.DataDir());
  EXPECT_THAT(cached, testing::Not(IsEmpty()));

  ASSERT_TRUE(game.Plays(std::string("wait-text \"Level 2\"\n") + kDeliver));
  EXPECT_THAT(DeliveredReplayIds(game.DataDir()), IsSupersetOf(cached));
}

}  // namespace
}  // namespace kesto::test
