/*
 * Checks how containers keep their history in the preferences: one text lists the entries of a
 * container, and each detail has a record of its own under a key made from the entry's GUID and
 * the detail's type. The tests load a container, change it or the stored texts, and compare what
 * is stored with text built by hand, often after a restart and a second load. They also cover the
 * bound on the number of entries, damaged texts, and texts that another writer laid out. A
 * container has to be loaded before its entries are used.
 */
#include <gmock/gmock.h>

#include "engine/base/unix_time.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "history/collection_container.h"
#include "playermodel/containers/ad_containers.h"
#include "playermodel/containers/level_container.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

// Compared as text, so the order of the tags matters as much as their names.
constexpr char kLevelTags[] = R"(["kesto-identifier-detail","kesto-time-detail","kesto-level-detail"])";

// The whole list, written the slow way.
std::string ListOf(LevelContainer& levels) {
  std::string list;
  for (const CollectionEntry& entry : levels.Collection().Entries()) {
    // Doubled braces are how fmt writes a single one. The comma goes in front of an entry unless
    // it is the first, so that none trails at the end.
    list += fmt::format(R"({}{{"_entryGUID":"{}","_detailTags":{}}})", list.empty() ? "" : ",",
                        entry.EntryGUID(), kLevelTags);
  }
  return R"({"_entries":[)" + list + "]}";
}

// Entry "a" and type "time" give "ml-detail-a-kesto-time-detail".
std::string KeyOf(const CollectionEntry& entry, const std::string& type) {
  return "ml-detail-" + entry.EntryGUID() + "-kesto-" + type + "-detail";
}

// Passing the bound leaves kBound - kDropped entries. The new entry is among those, so a full list
// loses kDropped + 1 old ones.
constexpr size_t kBound = MLDataCollection::kMaxEntries, kDropped = MLDataCollection::kDroppedAtOnce;

// The index is padded to eight hexadecimal digits: 10 gives
// "0000000a-0000-4000-8000-000000000000". The position of an entry can thus be told from its GUID
// after others were dropped.
std::string AdGuid(size_t index) { return fmt::format("{:08x}-0000-4000-8000-000000000000", index); }

// The list of an ad container of `count` entries, laid out as the writer lays it out.
std::string AdList(size_t count) {
  std::string list = R"({"_entries":[)";
  for (size_t i = 0; i < count; ++i) {
    list += fmt::format(
        R"({}{{"_entryGUID":"{}","_detailTags":["kesto-time-detail","kesto-advertisement-detail"]}})",
        i ? "," : "", AdGuid(i));
  }
  return list + "]}";
}

// A requested ad, so that the next request opens an entry of its own.
void StoreRequestedAd(size_t index) {
  // A sparse record: the members left out take their defaults when it is read. Tests store it just
  // for the indexes they look at, and the other listed entries load without this detail.
  Prefs().SetString("ml-detail-" + AdGuid(index) + "-kesto-advertisement-detail",
                    fmt::format(R"({{"_adType":1,"_adState":1,"_adUnitID":"unit-{}"}})", index));
}

// The entry must have its advertisement detail, as the pointer is not checked. Call this for an
// entry whose record was stored or which a request has filled.
std::string UnitOf(const CollectionEntry& entry) { return entry.GetDetail<AdvertisementDetail>()->AdUnitID; }

class HistoryStore : public testing::Test {
 protected:
  // Declared before the container, so the world exists when the container is built and outlives
  // it.
  test::World world;
  LevelContainer levels;
};

TEST_F(HistoryStore, FirstRunStoresOneFreshEntryInTheAgreedFormat) {
  RewardedAdContainer ads;
  // Load returns the number of characters it read, which is 0 when nothing was stored.
  EXPECT_EQ(levels.Load(), 0);
  EXPECT_EQ(ads.Load(), 0);
  ASSERT_EQ(levels.Collection().Entries().size(), 1u);
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));

  const CollectionEntry &level = *levels.Collection().LastEntry(), &ad = *ads.Collection().LastEntry();
  // The records are compared as text. The order of the members, the -1 of an unset time and the
  // decimal point in the price are thus all part of the format.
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
    // Level n lasts n seconds, so the duration checked at the end, 3000 ms, can only be that of
    // level 3.
    Time().Skip(level);
    levels.FinishLevel(level, true);
    world.Restart();

    const int characters = levels.Load();
    // What Load reads is counted with its keys: the key and text of the list, then the key and
    // text of every detail. The list and records stored by the previous round are unchanged, so
    // they can be measured after loading.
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
  // Three finished levels and the entry that finishing the last one opened for the next attempt.
  // Level 3 is therefore at index 2.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[2].GetDetail<IdentifierDetail>()->EntryID, 3);
  EXPECT_EQ(entries[2].GetDetail<TimeDetail>()->GetTotalDuration(), 3000);
  EXPECT_EQ(entries[2].GetDetail<LevelDetail>()->LevelState, LevelState::Success);
}

TEST_F(HistoryStore, ALongHistoryLoadsWhole) {
  levels.Load();
  // Laid out at once: played one by one, each change would rewrite the whole list.
  for (int level = 1; level < 10'000; ++level) {
    // CreateEntry gives an entry with its details but does not put it in the collection. It is
    // filled first and then moved in.
    CollectionEntry entry = levels.CreateEntry();
    entry.GetDetail<IdentifierDetail>()->EntryID = level;
    entry.GetDetail<LevelDetail>()->LevelState = level % 3 ? LevelState::Success : LevelState::Failed;
    levels.Collection().AddEntry(std::move(entry));
  }
  levels.Save();
  world.Restart();
  levels.Load();
  const auto& entries = levels.Collection().Entries();
  // 9,999 entries from the loop and the one that the first Load made. The last level, 9,999, is a
  // multiple of 3 and so is stored as Failed.
  ASSERT_EQ(entries.size(), 10'000u);
  EXPECT_EQ(entries.back().GetDetail<IdentifierDetail>()->EntryID, 9'999);
  EXPECT_EQ(entries.back().GetDetail<LevelDetail>()->LevelState, LevelState::Failed);
  EXPECT_TRUE(world.Errors().empty());
}

// Just under the most members that a stored text may hold, which the next entry would pass.
TEST_F(HistoryStore, AHistoryAtTheReadersLimitIsCutToTheBoundAndStaysReadable) {
  // An entry has two members, its GUID and its tags, and the list itself is one more. With a limit
  // of 1000 this would store 499 entries, which makes 999 members, and one more entry would make
  // 1001.
  const size_t stored = kMaxJsonMembers / 2 - 1;
  Prefs().SetString("rewarded-ad-container", AdList(stored));
  for (const size_t index : {size_t{0}, stored - 2, stored - 1}) StoreRequestedAd(index);
  RewardedAdContainer ads;
  ads.Load();
  ads.AdRequested("next");
  // The number dropped counts from stored + 1, since the new entry is added before the list is
  // cut.
  EXPECT_TRUE(world.Logged(fmt::format("[ML] The history keeps {} entries at most: dropped the oldest {}",
                                       kBound, stored + 1 - (kBound - kDropped))));
  EXPECT_FALSE(Prefs().Has("ml-detail-" + AdGuid(0) + "-kesto-advertisement-detail"));

  world.Restart();
  RewardedAdContainer reread;
  reread.Load();
  EXPECT_TRUE(world.Errors().empty());
  const auto& entries = reread.Collection().Entries();
  ASSERT_EQ(entries.size(), kBound - kDropped);
  // The new entry has the position stored, so the kept entries begin at stored + 1 less their
  // number. By the same count the last but one is stored - 1 and the one before it stored - 2.
  EXPECT_EQ(entries.front().EntryGUID(), AdGuid(stored + 1 - entries.size()));
  EXPECT_EQ(UnitOf(entries[entries.size() - 3]), fmt::format("unit-{}", stored - 2));
  EXPECT_EQ(UnitOf(entries[entries.size() - 2]), fmt::format("unit-{}", stored - 1));
  EXPECT_EQ(UnitOf(entries.back()), "next");
  EXPECT_EQ(entries.back().GetDetail<AdvertisementDetail>()->AdState, AdState::Requested);
}

TEST_F(HistoryStore, TheEntryBeyondTheBoundDropsTheOldestWithTheirDetails) {
  struct Case {
    size_t stored, kept;
  };
  // One below the bound, the new entry just fills the list and nothing goes. At the bound it is
  // one too many, and the entries 0 to kDropped go.
  for (const auto& [stored, kept] : {Case{kBound - 1, kBound}, Case{kBound, kBound - kDropped}}) {
    // Clears what the previous case left, as its detail records have the same keys.
    Prefs().DeleteAll();
    Prefs().SetString("rewarded-ad-container", AdList(stored));
    // The last one dropped and the first one kept, when the bound is passed.
    for (const size_t index : {kDropped, kDropped + 1, stored - 1}) StoreRequestedAd(index);
    RewardedAdContainer ads;
    ads.Load();
    ads.AdRequested("next");
    // Comes after the cut, and must still reach the new entry and be stored with it. The reread
    // entry shows this below.
    ads.AdClicked();
    const bool dropped = kept < stored;
    EXPECT_EQ(ads.Collection().Entries().size(), kept) << stored;
    EXPECT_EQ(ads.Collection().DroppedEntries(), stored + 1 - kept) << stored;
    // The two sides must differ: the record of entry kDropped is gone exactly when entries were
    // dropped.
    EXPECT_NE(Prefs().Has("ml-detail-" + AdGuid(kDropped) + "-kesto-advertisement-detail"), dropped)
        << stored;
    EXPECT_TRUE(Prefs().Has("ml-detail-" + AdGuid(kDropped + 1) + "-kesto-advertisement-detail")) << stored;
    EXPECT_EQ(world.Logged("dropped the oldest"), dropped) << stored;

    world.Restart();
    RewardedAdContainer reread;
    reread.Load();
    const auto& entries = reread.Collection().Entries();
    ASSERT_EQ(entries.size(), kept) << stored;
    EXPECT_EQ(UnitOf(entries[entries.size() - 2]), fmt::format("unit-{}", stored - 1)) << stored;
    EXPECT_TRUE(entries.back().GetDetail<AdvertisementDetail>()->Clicked) << stored;
  }
}

// Each entry as long as the writer can make one: a GUID of its own and a detail of every type.
TEST_F(HistoryStore, TheLongestListTheWriterCanWriteIsWellInsideTheReadersLimits) {
  const auto fullEntry = [] {
    CollectionEntry entry;
    entry.AddDetail(IdentifierDetail());
    entry.AddDetail(TimeDetail());
    entry.AddDetail(LevelDetail());
    entry.AddDetail(AdvertisementDetail());
    return entry;
  };
  // One short of the bound, so that the AddEntry below reaches it exactly. Nothing may be dropped
  // at that point.
  std::deque<CollectionEntry> entries(kBound - 1);
  std::ranges::generate(entries, fullEntry);
  MLDataCollection collection;
  collection.SetEntries(std::move(entries));
  collection.AddEntry(fullEntry());
  // Brings the text returned by Record up to date with the entries, and so has to come before the
  // text is measured.
  collection.UpdateRecord();
  ASSERT_EQ(collection.Entries().size(), kBound);
  // Half of each limit is used, so the longest list leaves at least a factor of two for bytes,
  // values and members.
  EXPECT_NO_THROW(
      CheckJsonSize(collection.Record(), kMaxJsonBytes / 2, kMaxJsonValues / 2, kMaxJsonMembers / 2));
  EXPECT_EQ(MLDataCollection::FromRecord(collection.Record()).Entries().size(), kBound);
}

TEST_F(HistoryStore, WritesTheListOnlyWhenItChangesOrIsGone) {
  levels.Load();
  // A marker in place of the list: any write of the list would replace it. Starting and retrying a
  // level change the details of the last entry but not which entries there are, so the marker must
  // stay.
  Prefs().SetString("level-container", "untouched");
  levels.StartLevel(1);
  levels.RetryAtLevel();
  EXPECT_EQ(Prefs().GetString("level-container"), "untouched");

  // With the list gone, the next change has to write it whole, even though a skip does not alter
  // it.
  Prefs().DeleteAll();
  levels.SkippedLevel();
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));

  // A replaced collection counts as a changed list, although it was not built up by adding
  // entries.
  levels.SetCollection(MLDataCollection::FromRecord(
      fmt::format(R"({{"_entries":[{{"_entryGUID":"a","_detailTags":{}}}]}})", kLevelTags)));
  levels.Save();
  EXPECT_THAT(Prefs().GetString("level-container"), testing::HasSubstr(R"("_entryGUID":"a")"));
}

TEST_F(HistoryStore, AppendsToAListThatAnotherWriterLaidOut) {
  // Spaces between the tokens, a member after the entries, an entry that lacks two of its tags,
  // and no entries at all. Each must end up in the writer's own layout with the full set of tags.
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
  // Has to come before Load, which reports the damage.
  test::AllowErrors("The stored value \"level-container\" is damaged");
  Prefs().SetString("level-container", R"({"_entries":[{"_entryG)");
  EXPECT_EQ(levels.Load(), 0);
  // The damaged text is copied unchanged to a key of its own before a new list takes its place.
  EXPECT_EQ(Prefs().GetString("level-container.corrupt"), R"({"_entries":[{"_entryG)");
  EXPECT_EQ(levels.Collection().Entries().size(), 1u);
  EXPECT_EQ(Prefs().GetString("level-container"), ListOf(levels));
}

TEST_F(HistoryStore, LostAndDamagedDetailsAreRepairedByTheNextChange) {
  test::AllowErrors("-kesto-time-detail\" is damaged: \"_startedAt\" must be a whole number");
  levels.Load();
  // Both keys are worked out before the damage, while the entry is as it was first stored.
  const std::string levelKey = KeyOf(*levels.Collection().LastEntry(), "level");
  const std::string timeKey = KeyOf(*levels.Collection().LastEntry(), "time");
  Prefs().Delete(levelKey);
  // The record is sound JSON but has text where a number belongs. Like the deleted one it loads as
  // no detail, but its text is set aside too.
  Prefs().SetString(timeKey, R"({"_startedAt":"soon"})");

  levels.Load();
  EXPECT_EQ(levels.Collection().LastEntry()->GetDetail<LevelDetail>(), nullptr);
  EXPECT_EQ(levels.Collection().LastEntry()->GetDetail<TimeDetail>(), nullptr);
  EXPECT_EQ(Prefs().GetString(timeKey + ".corrupt"), R"({"_startedAt":"soon"})");

  // Starting the level needs both details, so they are made anew and stored. The second Load shows
  // that the repair reached the preferences.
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
  // The limit itself is accepted in both directions, and one millisecond more is not. The smallest
  // int64_t is the extreme case, since it cannot even be negated without overflow.
  const std::pair<std::string, bool> cases[] = {
      {fmt::format(R"({{"_startedAt":{}}})", kLatestUnixMs), true},
      {fmt::format(R"({{"_startedAt":{}}})", kLatestUnixMs + 1), false},
      {fmt::format(R"({{"_startedAt":1,"_pausedAt":[2,{}]}})", -kLatestUnixMs), true},
      {fmt::format(R"({{"_startedAt":1,"_pausedAt":[2,{}]}})", std::numeric_limits<int64_t>::min()), false}};
  for (const auto& [record, kept] : cases) {
    // Without this, a record set aside by one case would be found again by the next, which uses
    // the same key.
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
  // The record exists, so it is the tag alone that is unknown.
  Prefs().SetString("ml-detail-a-future-detail", "{}");
  CollectionEntry entry("a", {"future-detail", "kesto-advertisement-detail"});
  entry.LoadDetails();

  const AdvertisementDetail& ad = *entry.GetDetail<AdvertisementDetail>();
  EXPECT_EQ(ad.Price, 0.5f);
  // Members missing from the record keep their defaults, true in this case, and the unknown "_new"
  // is ignored. The GUID comes from the entry, as the record has none.
  EXPECT_TRUE(ad.AutoRefresh);
  EXPECT_EQ(ad.EntryGUID, "a");

  // An entry holds one detail of a type. Adding a second returns null and leaves the stored price
  // as it was.
  EXPECT_EQ(entry.AddDetail(AdvertisementDetail()), nullptr);
  EXPECT_EQ(entry.GetDetail<AdvertisementDetail>()->Price, 0.5f);
  // The unknown tag stays in the list, so writing the entry again does not lose it.
  EXPECT_THAT(entry.DetailTags(), testing::ElementsAre("future-detail", "kesto-advertisement-detail"));
}

}  // namespace
}  // namespace kesto
