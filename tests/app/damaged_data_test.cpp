/*
 * Damages what a played game has left in its data folder, then expects scripted runs over the
 * remains to end normally. The DamagedData fixture plays one session into an installation, and its
 * tests damage a fresh copy of it for every run, so that no damage adds to another. Preferences
 * are damaged through Store and files directly on disk, and Installation::Plays judges most runs
 * by exit status and log. The later tests do without that fixture and set up their own damage, the
 * last of them through the remote configuration.
 */
#include <regex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "app/installation.h"
#include "engine/base/text.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "example/economy/save/kesto_shop_saver.h"

namespace kesto::test {
namespace {

// A player at level 3 who has seen the shop and an ad, and has events and a notification waiting.
void PlayForAWhile(const Installation& game) {
  // Level counts from zero, so 2 is the third level, which LevelAfterDamage knows as levels/03.
  game.Store({{"Level", 2}, {"SpecialLevel", 0}, {"SpecialID", 1}, {"ReplyCount", 20}, {"CoinCount", 2000}});
  // The remote values lie outside the data folder, or Files() would list remote.json among the
  // files to damage.
  const TempDir folder;
  WriteFileAtomically(folder.Path() / "remote.json", R"({"ReplyInterval": 30})");
  ASSERT_TRUE(game.Plays(kReachLevel + R"(
      tap-object "Shop"
      tap-text "Unlock random"
      wait 5
      tap-text "Free coins"
      watch-ad
      tap-object "Environments Tab"
      tap-text "Unlock random"
      wait 5
      tap-object "ReturnButton"
      tap-object "Replay"
      wait 1
      offline
      wait 2
      pause)",
                         {"--remote-config", folder.Path() / "remote.json"}));

  // Damage can only be tried on what is there.
  const std::vector<std::filesystem::path> files = game.Files();
  for (const char* file :
       {"device.key", "pending_notifications.json", "services/remote_config_activated.json"}) {
    ASSERT_THAT(files, testing::Contains(std::filesystem::path(file)));
  }
  const std::map<std::string, PreferenceValue> stored = game.Stored();
  for (const std::string kind : {"kesto_platform_UserLoginData", "kesto_event_", "player_data",
                                 "session-container", "ml-detail-", "payout_draw_records", "CoinCount"}) {
    ASSERT_TRUE(std::ranges::any_of(stored, [&](const auto& entry) { return entry.first.starts_with(kind); }))
        << kind;
  }
}

// The level that the game will offer, given that its number was 3 before any damage.
std::string LevelAfterDamage(const std::map<std::string, PreferenceValue>& stored) {
  // Any other number or type counts as lost progress: INT_MAX or the text "seven" leads back to
  // the first level.
  return stored.at("Level") == PreferenceValue(2) ? "levels/03" : "levels/01";
}

// The level must be the one that the game will offer, because WinningSteps solves that very asset.
std::string ShopAndWin(const std::string& level) {
  return kReachLevel + "tap-object \"Shop\"\ntap-object \"Environments Tab\"\ntap-object \"ReturnButton\"\n" +
         "wait-text \"Level\"\n" + WinningSteps(level) + "pause\nresume\nwait 1\n";
}

// Gives each test a played installation to copy. PlayForAWhile asserts, and a fatal failure in
// SetUp keeps the test body from running on an incomplete session.
class DamagedData : public testing::Test {
 protected:
  void SetUp() override { PlayForAWhile(sound); }

  testing::AssertionResult PlaysWith(const PreferenceChanges& damage) const {
    const Installation game = sound;
    game.Store(damage);
    return game.Plays(ShopAndWin(LevelAfterDamage(game.Stored())));
  }

  // One of each: keys that differ only in an id are of one kind.
  std::map<std::string, PreferenceValue> KindsOfValue() const {
    // Matches 36-character ids of hex digits and hyphens, and digits at the end of a key:
    // UnlockCar0 and UnlockCar12 both become UnlockCar.
    const std::regex id("[0-9a-f]{8}[0-9a-f-]{28}|[0-9]+$");
    std::set<std::string> kinds;
    auto values = sound.Stored();
    // insert reports false for a kind seen before, so the first key of a kind in map order stays
    // and later ones go.
    std::erase_if(values, [&](const auto& entry) {
      return !kinds.insert(std::regex_replace(entry.first, id, "")).second;
    });
    return values;
  }

  // Store and Plays are const yet change the folder, so const is no guard here: a test must copy
  // this before it damages or plays it.
  const Installation sound;
};

TEST_F(DamagedData, EachValueCutShortOrOfAnotherType) {
  for (const auto& [key, value] : KindsOfValue()) {
    const auto* text = std::get_if<std::string>(&value);
    // Text keeps its first half and gains a byte that UTF-8 never uses, so abcdef becomes abc and
    // 0xff; a number turns into text.
    EXPECT_TRUE(PlaysWith({{key, text ? text->substr(0, text->size() / 2) + "\xff" : "seven"}})) << key;
  }
}

TEST_F(DamagedData, AllValuesReplacedAtOnce) {
  const PreferenceValue replacements[] = {INT_MAX, INT_MIN, 1e38f, "",
                                          "null",  "{}",    "[]",  "-9223372036854775808"};
  for (const PreferenceValue& replacement : replacements) {
    PreferenceChanges damage;
    for (const auto& [key, value] : sound.Stored()) damage[key] = replacement;
    damage.erase("SpecialLevel");
    EXPECT_TRUE(PlaysWith(damage)) << testing::PrintToString(replacement);
  }
}

// Keeps every type, so that the record is still read and its absurd content is used.
void Distort(Json& value, Random& random) {
  if (value.is_structured()) {
    for (Json& member : value) Distort(member, random);
  }
  if (random.Value() > 0.25f) return;
  const auto extreme = [&]<class T>(T) {
    return std::array{std::numeric_limits<T>::lowest(), T(-1), T(0),
                      std::numeric_limits<T>::max()}[random.Range(0, 4)];
  };
  if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number_float()) {
    value = extreme(float());
  } else if (value.is_number()) {
    // A number that survives the conversion to int gets int extremes, so 20 may become 2147483647;
    // 5000000000 does not survive it and gets those of int64_t.
    value = value.get<int64_t>() == value.get<int>() ? extreme(int()) : extreme(int64_t());
  } else if (value.is_array() && !value.empty()) {
    // An array [a, b] becomes [b] or [a, b, a].
    random.Value() < 0.5f ? value.erase(0) : value.push_back(Json(value.front()));
  }
}

TEST_F(DamagedData, RecordsThatAreWellFormedButAbsurd) {
  // One generator serves all rounds, so repeating a failing round takes the same seed and the
  // rounds before it.
  Random random = SeededRandom();
  for (int round = 0; round < 8; ++round) {
    PreferenceChanges damage;
    for (const auto& [key, value] : sound.Stored()) {
      const auto* text = std::get_if<std::string>(&value);
      // Numbers and text that is not JSON stay undamaged; accept tests the text without the
      // exception that parse would throw.
      if (!text || !Json::accept(*text)) continue;
      Json record = Json::parse(*text);
      Distort(record, random);
      damage[key] = record.dump();
    }
    EXPECT_TRUE(PlaysWith(damage)) << "round " << round;
  }
}

TEST_F(DamagedData, EachFileCutShortOrLost) {
  for (const std::filesystem::path& file : sound.Files()) {
    // These are only ever appended to, but for the backend's journal.
    if (file.extension() == ".jsonl" && file.stem() != "backend") continue;
    for (const bool lost : {false, true}) {
      const Installation game = sound;
      const std::filesystem::path path = game.DataDir() / file;
      lost ? void(remove(path)) : resize_file(path, file_size(path) / 2);
      // Losing the preferences costs the player the level; after damage to another file the game
      // must still offer the third.
      EXPECT_TRUE(game.Plays(ShopAndWin(file == "prefs.db" ? "levels/01" : "levels/03"))) << file << lost;
      // DeliveredReplayIds throws on an event without a replay_id, so the run must leave a
      // readable journal behind.
      EXPECT_NO_THROW(DeliveredReplayIds(game.DataDir())) << file;
    }
  }
}

// SQLite takes either for a new file: without a word, the player would start afresh.
TEST(DamagedPreferences, AnEmptyFileOrOneWithoutTheTableIsKeptAsideAndToldOnTheTerminal) {
  const Installation sound;
  sound.Store({{"CoinCount", 500}});
  const std::pair<bool, const char*> damages[] = {{true, "it is empty"}, {false, "it has no table prefs"}};
  for (const auto& [empty, problem] : damages) {
    const Installation game = sound;
    const std::filesystem::path file = game.DataDir() / "prefs.db";
    if (empty) {
      resize_file(file, 0);
    } else {
      sqlite3* other = nullptr;
      sqlite3_open(file.c_str(), &other);
      ASSERT_EQ(sqlite3_exec(other, "DROP TABLE prefs", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(other);
    }
    // Read before the run, which may change prefs.db, because the file kept aside must match these
    // bytes.
    const auto damaged = ReadFile(file);
    const auto run = game.Start(kReachLevel);
    EXPECT_EQ(run->Wait(), 0) << problem;
    const std::string told = fmt::format("prefs.db is damaged ({}). It is kept as prefs.db.corrupt", problem);
    EXPECT_THAT(run->Output(), testing::HasSubstr(told));
    EXPECT_TRUE(LogFileContains(game.DataDir(), told)) << problem;
    EXPECT_EQ(ReadFile(game.DataDir() / "prefs.db.corrupt"), damaged) << problem;
  }
}

TEST(DamagedExample, ALevelIsWonWithItsSaveFileCutShortOrItsNumbersAbsurd) {
  constexpr size_t kSlicesOfSecondLevel = 6;
  const Installation sound("kesto-example");
  ASSERT_TRUE(sound.Plays(ReadFile(TestData("scripts/cutter.script")).value()));
  const std::string shopAndWin = R"(
      tap-object "ShopButton"
      wait 1
      tap-object "CloseShop"
      tap-text "Tap to start"
      )" + Join(std::vector<std::string>(kSlicesOfSecondLevel, "chop color\n"), "") +
                                 "wait-text \"+\"";

  // Each damage below starts from its own copy of the played example.
  const Installation cut = sound;
  const auto save = cut.DataDir() / example::KestoShopSaver::UnlockedItemsStorageKey;
  resize_file(save, file_size(save) / 2);
  EXPECT_TRUE(cut.Plays(shopAndWin));

  const Installation behind = sound;
  behind.Store({{"player_data", R"({"currentLevel": -2147483648})"}});
  EXPECT_TRUE(behind.Plays("tap-text \"Tap to start\"\nchop color\nchop color"));

  for (const PreferenceValue& number : {PreferenceValue(INT_MIN), {INT_MAX}, {"seven"}}) {
    const Installation game = sound;
    game.Store(
        {{"kesto-game-economics-module-coin-amount", number}, {"kesto-game-economics-setup-key", number}});
    EXPECT_TRUE(game.Plays(shopAndWin)) << testing::PrintToString(number);
  }
}

// Only the creative build reads the price multiplier of its lucky pick.
TEST(DamagedCreative, AnAbsurdPriceMultiplierGivesNoCoinsAway) {
  constexpr int kCoins = 100;
  for (const float multiplier : {1e38f, std::numeric_limits<float>::infinity(), -1.f}) {
    const Installation game;
    game.Store({{"Level", 2}, {"CoinCount", kCoins}, {"Mult", multiplier}});
    EXPECT_TRUE(game.Plays(kReachLevel + "tap-object \"Customize\"\ntap-text \"Pick a car\"\nwait 1\n",
                           {"--creative"}));
    // Taking off a negative price would raise the coins above 100, so the count must be exactly as
    // stored.
    EXPECT_EQ(game.Stored().at("CoinCount"), PreferenceValue(kCoins)) << multiplier;
  }
}

class AbsurdRemoteValue : public testing::TestWithParam<const char*> {};

TEST_P(AbsurdRemoteValue, InEveryKeyLeavesTheGamePlayable) {
  const Json settings = LoadAsset<Json>("settings/modules/ab_testing");
  Json remote;
  for (const auto& [name, variants] : settings.items()) {
    if (!name.ends_with("Variants")) continue;
    for (const Json& variant : variants)
      remote[variant.at("key").get<std::string>()] = Json::parse(GetParam());
  }
  const Installation game;
  game.Store({{"Level", 2}});
  WriteFileAtomically(game.DataDir() / "remote.json", remote.dump());
  const std::string goOn = "watch-ad-if-shown\npause\nresume\nwait 5\n";
  // The second run begins with the values that the first has kept.
  for (const char* level : {"levels/03", "levels/04"}) {
    // Winning levels/03 moves the stored Level from 2 to 3, which is why the next run solves
    // levels/04.
    EXPECT_TRUE(game.Plays(kReachLevel + WinningSteps(level) + goOn,
                           {"--remote-config", game.DataDir() / "remote.json"}))
        << level;
  }
}

// Each text must be valid JSON for Json::parse, so NaN carries quotes of its own. 1e300 fits a
// double but not a float.
INSTANTIATE_TEST_SUITE_P(Served, AbsurdRemoteValue,
                         testing::Values("0", "1", "-1", "1e-30", "2147483647", "-2147483648", "1e300",
                                         "\"NaN\"", "\"99:99,-4,{\"", "null", "[{}]"));

}  // namespace
}  // namespace kesto::test
