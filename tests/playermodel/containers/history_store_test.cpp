#include <gmock/gmock.h>

#include "engine/base/unix_time.h"
#include "engine/storage/preferences.h"
#include "history/collection_container.h"
#include "playermodel/containers/ad_containers.h"
#include "playermodel/containers/level_container.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

constexpr char kLevelTags[] = R"(["kesto-identifier-detail","kesto-time-detail","kesto-level-detail"])";

// The whole list, written the slow way.
std::string ListOf(LevelContainer& levels) {
  std::string list;
  for (const CollectionEntry& entry : levels.Collection().Entries()) {
    list += fmt::format(R"({}{{"_entryGUID":"{}","_detailTags":{}}})", list.empty() ? "" : ",",
                        entry.EntryGUID(), kLevelTags);
  }
  return R"({"_entries":[)" + list + "]}";
}

std::string KeyOf(const CollectionEntry& entry, const std::string& type) {
  return "ml-detail-" + entry.EntryGUID() + "-kesto-" + type + "-detail";
}

class HistoryStore : public testing::Test {
 protected:
  test::World world;
  LevelContainer levels;
};

TEST_F(HistoryStore, FirstRunStoresOneFreshEntryInTheAgreedFormat) {
  RewardedAdContainer ads;
  EXPECT_EQ(levels.Load(), 0);
  EXPECT_EQ(ads.Load(), 0);
  ASSERT_EQ(levels.Collection().Entries().size(), 1u);
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));

  const CollectionEntry &level = *levels.Collection().LastEntry(), &ad = *ads.Collection().LastEntry();
  const std::tuple<const CollectionEntry&, std::string, std::string> records[] = {
      {level, "identifier", R"("_entryID":-1)"},
      {level, "level", R"("_levelState":0,"_retried":false,"_skipped":false)"},
      {ad, "time",
       R"("_startedAt":-1,"_finishedAt":-1,"_pausedAt":[],"_continuedAt":[],"_onlineAt":[],"_offlineAt":[])"},
      {ad, "advertisement",
       R"("_adType":1,"_adState":0,"_adUnitID":"","_networkName":"","_placementID":"","_priority":0,)"
       R"("_price":0.0,"_clicked":false,"_rewarded":false,"_churned":false,"_context":"",)"
       R"("_ruledOutTriggerCount":0,"_requestedAt":-1,"_loadSuccessAt":-1,"_loadFailAt":-1,"_expiredAt":-1,)"
       R"("_triggeredAt":-1,"_impressionAt":-1,"_dismissedAt":-1,"_autoRefresh":true)"}};
  for (const auto& [entry, type, members] : records) {
    EXPECT_EQ(Prefs().GetString(KeyOf(entry, type)),
              fmt::format(R"({{"_detailTag":"kesto-{}-detail","_entryGUID":"{}",{}}})", type,
                          entry.EntryGUID(), members));
  }
}

TEST_F(HistoryStore, GrowsAcrossRestartsAndCountsWhatItReads) {
  levels.Load();
  for (int level = 1; level <= 3; ++level) {
    levels.StartLevel(level);
    Time().Skip(level);
    levels.FinishLevel(level, true);
    world.Restart();

    const int characters = levels.Load();
    size_t stored = ListOf(levels).size() + std::string("level-container").size();
    for (const CollectionEntry& entry : levels.Collection().Entries()) {
      for (const char* type : {"identifier", "time", "level"}) {
        stored += KeyOf(entry, type).size() + Prefs().GetString(KeyOf(entry, type)).size();
      }
    }
    EXPECT_EQ(characters, stored);
    EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));
  }
  const auto& entries = levels.Collection().Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[2].GetDetail<IdentifierDetail>()->EntryID, 3);
  EXPECT_EQ(entries[2].GetDetail<TimeDetail>()->GetTotalDuration(), 3000);
  EXPECT_EQ(entries[2].GetDetail<LevelDetail>()->LevelState, LevelState::Success);
}

TEST_F(HistoryStore, ALongHistoryLoadsWhole) {
  levels.Load();
  // Laid out at once: played one by one, each change would rewrite the whole list.
  for (int level = 1; level < 10'000; ++level) {
    CollectionEntry entry = levels.CreateEntry();
    entry.GetDetail<IdentifierDetail>()->EntryID = level;
    entry.GetDetail<LevelDetail>()->LevelState = level % 3 ? LevelState::Success : LevelState::Failed;
    levels.Collection().AddEntry(std::move(entry));
  }
  levels.Save();
  world.Restart();
  levels.Load();
  const auto& entries = levels.Collection().Entries();
  ASSERT_EQ(entries.size(), 10'000u);
  EXPECT_EQ(entries.back().GetDetail<IdentifierDetail>()->EntryID, 9'999);
  EXPECT_EQ(entries.back().GetDetail<LevelDetail>()->LevelState, LevelState::Failed);
  EXPECT_TRUE(world.Errors().empty());
}

TEST_F(HistoryStore, WritesTheListOnlyWhenItChangesOrIsGone) {
  levels.Load();
  Prefs().SetString("level-container", "untouched");
  levels.StartLevel(1);
  levels.RetryAtLevel();
  EXPECT_EQ(Prefs().GetString("level-container"), "untouched");

  Prefs().DeleteAll();
  levels.SkippedLevel();
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));

  levels.SetCollection(MLDataCollection::FromRecord(
      fmt::format(R"({{"_entries":[{{"_entryGUID":"a","_detailTags":{}}}]}})", kLevelTags)));
  levels.Save();
  EXPECT_THAT(Prefs().GetString("level-container"), testing::HasSubstr(R"("_entryGUID":"a")"));
}

TEST_F(HistoryStore, AppendsToAListThatAnotherWriterLaidOut) {
  const std::string lists[] = {
      fmt::format(R"({{ "_entries": [ {{ "_entryGUID": "a", "_detailTags": {} }} ] }})", kLevelTags),
      fmt::format(R"({{"_entries":[{{"_entryGUID":"a","_detailTags":{}}}],"later":[]}})", kLevelTags),
      R"({"_entries":[{"_entryGUID":"a","_detailTags":["kesto-identifier-detail"]}]})", R"({"_entries":[]})"};
  for (const std::string& list : lists) {
    Prefs().SetString("level-container", list);
    levels.Load();
    levels.FinishLevel(1, true);
    EXPECT_EQ(levels.Collection().Entries().size(), 2u) << list;
    EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels)) << list;
  }
}

TEST_F(HistoryStore, KeepsADamagedListAsideAndStartsAfresh) {
  test::AllowErrors("The stored value \"level-container\" is damaged");
  Prefs().SetString("level-container", R"({"_entries":[{"_entryG)");
  EXPECT_EQ(levels.Load(), 0);
  EXPECT_EQ(Prefs().GetString("level-container.corrupt"), R"({"_entries":[{"_entryG)");
  EXPECT_EQ(levels.Collection().Entries().size(), 1u);
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));
}

TEST_F(HistoryStore, LostAndDamagedDetailsAreRepairedByTheNextChange) {
  test::AllowErrors("-kesto-time-detail\" is damaged: \"_startedAt\" must be a whole number");
  levels.Load();
  const std::string levelKey = KeyOf(*levels.Collection().LastEntry(), "level");
  const std::string timeKey = KeyOf(*levels.Collection().LastEntry(), "time");
  Prefs().Delete(levelKey);
  Prefs().SetString(timeKey, R"({"_startedAt":"soon"})");

  levels.Load();
  EXPECT_EQ(levels.Collection().LastEntry()->GetDetail<LevelDetail>(), nullptr);
  EXPECT_EQ(levels.Collection().LastEntry()->GetDetail<TimeDetail>(), nullptr);
  EXPECT_EQ(Prefs().GetString(timeKey + ".corrupt"), R"({"_startedAt":"soon"})");

  levels.StartLevel(7);
  levels.Load();
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));
  EXPECT_TRUE(levels.IsCurrentLevelRunning());
  EXPECT_TRUE(levels.Collection().LastEntry()->GetDetail<TimeDetail>()->IsRunning());
}

// Durations are sums and differences of the stored times, which must not overflow.
TEST_F(HistoryStore, AStoredTimeBeyondTheCalendarSetsItsDetailAside) {
  test::AllowErrors("-kesto-time-detail\" is damaged: ");
  const std::string key = "ml-detail-a-kesto-time-detail";
  const std::pair<std::string, bool> cases[] = {
      {fmt::format(R"({{"_startedAt":{}}})", kLatestUnixMs), true},
      {fmt::format(R"({{"_startedAt":{}}})", kLatestUnixMs + 1), false},
      {fmt::format(R"({{"_startedAt":1,"_pausedAt":[2,{}]}})", -kLatestUnixMs), true},
      {fmt::format(R"({{"_startedAt":1,"_pausedAt":[2,{}]}})", std::numeric_limits<int64_t>::min()), false}};
  for (const auto& [record, kept] : cases) {
    Prefs().DeleteAll();
    Prefs().SetString(key, record);
    CollectionEntry entry("a", {"kesto-time-detail"});
    entry.LoadDetails();
    EXPECT_EQ(entry.GetDetail<TimeDetail>() != nullptr, kept) << record;
    EXPECT_EQ(Prefs().Has(key + ".corrupt"), !kept) << record;
  }
}

TEST_F(HistoryStore, ReadsSparseRecordsAndPassesOverUnknownTags) {
  Prefs().SetString("ml-detail-a-kesto-advertisement-detail", R"({"_price":0.5,"_new":1})");
  Prefs().SetString("ml-detail-a-future-detail", "{}");
  CollectionEntry entry("a", {"future-detail", "kesto-advertisement-detail"});
  entry.LoadDetails();

  const AdvertisementDetail& ad = *entry.GetDetail<AdvertisementDetail>();
  EXPECT_EQ(ad.Price, 0.5f);
  EXPECT_TRUE(ad.AutoRefresh);
  EXPECT_EQ(ad.EntryGUID, "a");

  EXPECT_EQ(entry.AddDetail(AdvertisementDetail()), nullptr);
  EXPECT_EQ(entry.GetDetail<AdvertisementDetail>()->Price, 0.5f);
  EXPECT_THAT(entry.DetailTags(), testing::ElementsAre("future-detail", "kesto-advertisement-detail"));
}

}  // namespace
}  // namespace kesto
