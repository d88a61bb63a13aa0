/*
 * Tests the shop's save file at two levels. The format tests read and write streams directly:
 * known files, streams built by hand in unusual but valid ways, and damaged ones, which must end
 * in a FormatError. The ShopSaver tests work on the real file in a world's data folder and check
 * that a save builds on the previous one, that a damaged file is set aside, and that a failed or
 * refused save leaves the old file readable. A ShopSave holds the unlocked ids by rarity, in the
 * order Common, Rare, Epic, then the id and rarity in use.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "example/economy/save/kesto_shop_saver.h"
#include "example/economy/save/nrbf_writer.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto::example {
namespace {

using enum ItemRarity;
using nrbf::BinaryType;
using nrbf::FormatError;
using namespace std::string_literals;

// Both files come from an independent serializer.
std::string Fixture(const std::string& name) {
  return ReadFile(test::TestData("data/" + name + ".save")).value();
}
// Owns Rare 4 and uses it. The ids in a list keep their order and may repeat, as the two 3s in the
// next record show.
const ShopSave kFirstRare{{{{{}, {4}, {}}}}, 4, Rare};
const ShopSave kMany{{{{{0, 3, 1, 2, 5, 3}, {2}, {0, 1}}}}, 3, Common};
const std::pair<std::string, ShopSave> kFixtures[] = {{"first-rare-unlock", kFirstRare},
                                                      {"many-unlocks", kMany}};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Replaces the first occurrence. If the text is not found, replace throws std::out_of_range, so
  // a changed fixture cannot slip through unnoticed.
  return text.replace(text.find(from), from.size(), to);
}

// Copies the four bytes as they lie in memory. The format wants the low byte first, so this fits
// little-endian machines.
std::string Int(int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// The s suffix keeps the zero byte, which a plain literal would lose as its terminator. It is the
// type of the header record, followed by the root id 1, the header id -1 and the version 1.0.
const std::string kHeader = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);

// An empty result means that the stream was accepted. Only FormatError is caught, so a different
// exception, such as a failed allocation, still fails the test.
std::string ProblemOf(const std::string& stream) {
  try {
    DeserializeShopSave(stream);
    return "";
  } catch (const FormatError& error) {
    return error.what();
  }
}

TEST(ShopSaveFormat, ReadsWhatAnotherSerializerWrote) {
  for (const auto& [name, save] : kFixtures) EXPECT_EQ(DeserializeShopSave(Fixture(name)), save) << name;
}

TEST(ShopSaveFormat, WritesTheSameBytesButDeclaresTheComparerByItsInterface) {
  for (const auto& [name, save] : kFixtures) {
    // The two bytes before the name are its length, seven bits to a byte with the low ones first:
    // AE 01 is 46 + 128 = 174 and AB 01 is 43 + 128 = 171. The interface's name is three letters
    // shorter, so the prefix must change with it.
    const std::string expected =
        Replaced(Fixture(name), "\xAE\x01System.Collections.Generic.EnumEqualityComparer",
                 "\xAB\x01System.Collections.Generic.IEqualityComparer");
    EXPECT_EQ(Serialize(save), expected) << name;
    EXPECT_EQ(DeserializeShopSave(expected), save) << name;
  }
}

// A save that owns Epic 7 and 9, written leaves first with ids, a library and an order of members of its own.
struct Unusual {
  // The defaults give a valid save. A test overrides one field at a time to break a single link or
  // number.
  int itemsId = 70, size = 2, rarity = 2, pairCount = 1, mapId = 40;
  std::string rootClass = "KestoExternals.KestoGameEconomics.ShopSave";

  std::string Stream() const {
    const nrbf::Writer::Class pair{"System.Collections.Generic.KeyValuePair`2[[K],[L]]",
                                   true,
                                   {{"value", BinaryType::Object}, {"key", BinaryType::Object}}};
    nrbf::Writer out(900, 5, "Another Game");
    // The third slot is spare, as in a list with more room than items: size is 2, so the 0 must
    // not turn up among the ids.
    out.IntArray(70, {7, 9, 0});
    out.BeginInstance(60, {"System.Collections.Generic.List`1[[I]]",
                           true,
                           {{"_size"}, {"_items", BinaryType::PrimitiveArray}}});
    out.Int(size);
    out.Reference(itemsId);
    out.BeginInstance(55,
                      {"KestoExternals.KestoGameEconomics.KestoShopScreen+ItemRarity", false, {{"value__"}}});
    out.Int(rarity);
    out.BeginInstance(40, {"System.Collections.Generic.Dictionary`2[[K],[L]]",
                           true,
                           {{"Comparer", BinaryType::Object}, {"KeyValuePairs", BinaryType::Object}}});
    out.Reference(40);  // A cycle where nothing needs to look.
    out.BeginArray(50, pair, pairCount);
    // The pairs get the negative ids -1, -2 and so on, and share one list and one key. With a
    // pairCount of 2 the same rarity is therefore listed twice.
    for (int i = 1; i <= pairCount; ++i) {
      out.BeginInstance(-i, pair);
      out.Reference(60);
      out.Reference(55);
    }
    // The root comes last, though the header names its id 900 at the start. A reader has to
    // collect the objects before it can follow the references.
    out.BeginInstance(900, {rootClass,
                            false,
                            {{"InUseItemRarity", BinaryType::Object},
                             {"InUseItemId"},
                             {"UnlockedShopItems", BinaryType::Object}}});
    out.Reference(55);
    out.Int(9);
    out.Reference(mapId);
    return out.Finish();
  }
};

// Lengths below 128 take one byte.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
// A value without a declared member type brings its own: the first 8 is the record type of a typed
// primitive, the second stands for Int32.
std::string Int32Record(int32_t value) { return "\x08\x08" + Int(value); }

// A save that owns Rare 6 and uses Rare 5, written without member types. A record to a line.
std::string Untyped() {
  // The first byte of each record is its type, and 9 refers to an object that may come later, as
  // with the dictionary 3. Object 7 names object 4 as its class and so repeats no member names.
  // Its value 1 makes the key Rare, and array 9 holds the single id 6.
  const std::string records[] = {
      kHeader,
      "\x0C" + Int(2) + Text("G"),
      "\x03" + Int(1) + Text("KestoExternals.KestoGameEconomics.ShopSave") + Int(3) +
          Text("UnlockedShopItems") + Text("InUseItemId") + Text("InUseItemRarity") + Int(2),
      "\x09" + Int(3),
      Int32Record(5),
      "\x03" + Int(4) + Text("KestoExternals.KestoGameEconomics.KestoShopScreen+ItemRarity") + Int(1) +
          Text("value__") + Int(2),
      Int32Record(1),
      "\x02" + Int(3) + Text("System.Collections.Generic.Dictionary`2[[K],[L]]") + Int(1) +
          Text("KeyValuePairs"),
      "\x09" + Int(5),
      "\x10" + Int(5) + Int(1),
      "\x02" + Int(6) + Text("System.Collections.Generic.KeyValuePair`2[[K],[L]]") + Int(2) + Text("key") +
          Text("value"),
      "\x01" + Int(7) + Int(4),
      Int32Record(1),
      "\x09" + Int(8),
      "\x02" + Int(8) + Text("System.Collections.Generic.List`1[[I]]") + Int(2) + Text("_items") +
          Text("_size"),
      "\x09" + Int(9),
      Int32Record(1),
      "\x0F" + Int(9) + Int(1) + "\x08" + Int(6),
      "\x0B",
  };
  return fmt::to_string(fmt::join(records, ""));
}

TEST(ShopSaveFormat, TakesAnyIdsOrderLibraryAndTypeInformation) {
  EXPECT_EQ(DeserializeShopSave(Unusual().Stream()), (ShopSave{{{{{}, {}, {7, 9}}}}, 9, Epic}));
  EXPECT_EQ(DeserializeShopSave(Untyped()), (ShopSave{{{{{}, {6}, {}}}}, 5, Rare}));
}

TEST(ShopSaveFormat, RefusesHostileStreams) {
  std::string nested = kHeader;
  // Builds 49,999 arrays of one element, each inside the one before. A reader that recursed
  // without a limit could run out of stack here.
  for (int id = 1; id < 50'000; ++id) nested += "\x10" + Int(id) + Int(1);
  // Each case breaks one rule. A size of 4 exceeds the array's three slots, and itemsId 60 makes
  // the list its own array. In the first case with a run of nulls the run matches the announced
  // length, so the refusal has to come from a limit on values. In the second it overruns an array
  // of two. The bytes FF FF FF FF 07 announce a string of 2,147,483,647 bytes that the stream does
  // not have.
  const std::pair<std::string, const char*> cases[] = {
      {Unusual{.itemsId = 60}.Stream(), "not an array"},
      {Unusual{.itemsId = 71}.Stream(), "object is missing"},
      {Unusual{.size = 4}.Stream(), "size does not fit"},
      {Unusual{.size = -1}.Stream(), "size does not fit"},
      {Unusual{.rarity = 3}.Stream(), "out of range"},
      {Unusual{.pairCount = 2}.Stream(), "listed twice"},
      {Unusual{.mapId = 900}.Stream(), "not a System.Collections.Generic.Dictionary"},
      {Unusual{.rootClass = "System.Diagnostics.Process"}.Stream(), "not a KestoExternals"},
      {nested, "nested too deeply"},
      {kHeader + "\x10" + Int(1) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX), "more values"},
      {kHeader + "\x10" + Int(1) + Int(2) + "\x0E" + Int(INT32_MAX), "run of nulls"},
      {kHeader + "\x0F" + Int(1) + Int(-1), "negative"},
      {kHeader + "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
      {kHeader + "\x01" + Int(1) + Int(1), "not described"},
      {kHeader + "\x10" + Int(1) + Int(0) + "\x10" + Int(1) + Int(0), "used twice"},
  };
  for (const auto& [stream, problem] : cases) EXPECT_THAT(ProblemOf(stream), testing::HasSubstr(problem));
}

TEST(ShopSaveFormat, RefusesEveryTruncation) {
  for (const auto& [name, save] : kFixtures) {
    const std::string whole = Fixture(name);
    // The longest prefix lacks just the last byte, so even a stream without its end record is
    // refused.
    for (size_t length = 0; length < whole.size(); ++length)
      ASSERT_NE(ProblemOf(whole.substr(0, length)), "") << length;
  }
}

TEST(ShopSaveFormat, AMutatedStreamIsRefusedOrGivesARecordThatCanBeStored) {
  const std::string originals[] = {Fixture("first-rare-unlock"), Fixture("many-unlocks"), Unusual().Stream(),
                                   Untyped()};
  // The fixed seed makes a run repeatable, and the round printed on failure leads back to the same
  // stream.
  Random random(12);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string stream = originals[round % std::size(originals)];
    // Asks for the size on each call, because the edits below change the stream's length.
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(stream.size())); };
    for (int edits = random.Range(1, 5); edits > 0; --edits) {
      const int at = anywhere(), length = random.Range(1, 20);
      switch (random.Range(0, 5)) {
        case 0:
          stream[at] = static_cast<char>(random.Next());
          break;
        case 1:
          stream[at] = static_cast<char>(length);
          break;  // Likely a record type.
        case 2:
          // Puts an extreme number where a length, a count or an id may stand. Near the end fewer
          // than four bytes are replaced and the stream grows.
          stream.replace(at, 4, Int(length % 2 ? INT32_MAX : INT32_MIN));
          break;
        case 3:
          stream.erase(at, length);
          break;
        default:
          stream.insert(at, stream.substr(anywhere(), length));
      }
    }
    // A refusal is a good outcome. A stream that is accepted must give a record that survives
    // being written and read again.
    if (!ProblemOf(stream).empty()) continue;
    const ShopSave save = DeserializeShopSave(stream);
    ASSERT_EQ(DeserializeShopSave(Serialize(save)), save) << round;
    ++accepted;
  }
  // Without this the test would also pass if each mutated stream were refused and the round trip
  // never ran.
  EXPECT_GT(accepted, 0);
}

class ShopSaver : public testing::Test {
 protected:
  // Must stay above the path, which is initialized from the world's data folder.
  test::World world;
  const std::filesystem::path file = world.DataDir() / "kesto-game-economics-module-shop-unlocked-items.save";
};

TEST_F(ShopSaver, EachSaveBuildsOnTheFile) {
  EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), std::nullopt);
  EXPECT_TRUE(world.Logged("No shop items found to be loaded!", LogType::Warning));

  KestoShopSaver::SaveNewShopItem(4, Rare, true);
  EXPECT_EQ(ReadFile(file), Serialize(kFirstRare));
  // Unlocking the same item again adds its id a second time. The last argument decides whether the
  // id is added: with false, Epic 1 becomes the item in use but does not join the Epic list.
  KestoShopSaver::SaveNewShopItem(4, Rare, true);
  KestoShopSaver::SaveNewShopItem(1, Epic, false);
  EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), (ShopSave{{{{{}, {4, 4}, {}}}}, 1, Epic}));
}

TEST_F(ShopSaver, ADamagedFileIsKeptAsideAndCountsAsAbsent) {
  test::AllowErrors("The save file is damaged");
  const std::string cut = Fixture("many-unlocks").substr(0, 3000);
  WriteFileAtomically(file, cut);
  EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), std::nullopt);
  EXPECT_EQ(ReadFile(file.string() + ".corrupt"), cut);

  const std::string many = Fixture("many-unlocks");
  // Pads a good save with spaces to one byte over the size limit, so it is the length that gets it
  // refused. The save that follows then starts from nothing and leaves Rare 4 alone in the file.
  WriteFileAtomically(file, many + std::string(KestoShopSaver::kMaxSaveFileBytes + 1 - many.size(), ' '));
  KestoShopSaver::SaveNewShopItem(4, Rare, true);
  EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), kFirstRare);
  EXPECT_EQ(world.LogCount("The save file is damaged", LogType::Error), 2);
}

TEST_F(ShopSaver, AFailedWriteLeavesTheOldFile) {
  test::AllowErrors("were not saved");
  KestoShopSaver::SaveNewShopItem(4, Rare, true);
  // A directory in the place of the temporary file makes the write fail before the real file is
  // touched.
  std::filesystem::create_directory(file.string() + ".tmp");
  KestoShopSaver::SaveNewShopItem(0, Common, true);
  EXPECT_TRUE(world.Logged("were not saved", LogType::Error));
  EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), kFirstRare);
}

// The limit is one of ids, so that the largest file written, three full lists, is still read.
TEST_F(ShopSaver, EveryFileWrittenIsReadAndAnUnlockPastTheLimitLeavesTheFile) {
  test::AllowErrors("were not saved");
  constexpr int kMax = KestoShopSaver::kMaxIdsPerRarity;
  const auto saveOf = [](PerRarity<int> counts) {
    ShopSave save;
    // The ids are the same 7 throughout, since the limit counts entries and not distinct items.
    for (const ItemRarity rarity : kRarities) save.UnlockedShopItems[rarity].assign(counts[rarity], 7);
    return save;
  };
  // The first case is the one that was found: a file of just over 1 MiB.
  const std::pair<PerRarity<int>, bool> cases[] = {
      {{{139'999, 0, 0}}, true}, {{{0, kMax - 2, 0}}, true},       {{{0, kMax - 1, 0}}, true},
      {{{0, kMax, 0}}, false},   {{{kMax, kMax - 1, kMax}}, true}, {{{kMax, kMax, kMax}}, false}};
  for (const auto& [counts, unlocks] : cases) {
    const ShopSave before = saveOf(counts);
    WriteFileAtomically(file, Serialize(before));
    EXPECT_EQ(KestoShopSaver::SaveNewShopItem(7, Rare, true), unlocks) << counts[Rare];
    ShopSave after = before;
    if (unlocks) after = saveOf({{counts[Common], counts[Rare] + 1, counts[Epic]}});
    // A refused unlock must not change the item in use either, so it stays at the 0 and Common of
    // the record written before.
    after.InUseItemId = unlocks ? 7 : 0;
    after.InUseItemRarity = unlocks ? Rare : Common;
    EXPECT_EQ(KestoShopSaver::LoadUnlockedShopItems(), after) << counts[Rare];
    // A file set aside here would mean that one the saver itself may write was taken for damaged.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt")) << counts[Rare];
  }
  EXPECT_EQ(world.LogCount("as many as it takes", LogType::Error), 2);
}

}  // namespace
}  // namespace kesto::example
