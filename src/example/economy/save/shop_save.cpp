/*
 * Turns a ShopSave into a stream and back. Writing is one pass over a fixed object graph: the
 * save, its map with comparer and pairs, then a list for each rarity and the lists' storage
 * arrays. The order of the values has to match the members declared in Classes, as the writer does
 * not check it. Reading goes by member names and references instead, so it does not depend on the
 * ids or the order that writing chooses.
 */
#include "example/economy/save/shop_save.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "example/economy/save/nrbf_reader.h"
#include "example/economy/save/nrbf_writer.h"

namespace kesto::example {
namespace {

constexpr char kGameLibrary[] = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kCoreLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// These names are written and also compared in reading, so a change to one makes existing files
// unreadable. The library names are only written.
constexpr char kSave[] = "KestoExternals.KestoGameEconomics.ShopSave";
constexpr char kRarity[] = "KestoExternals.KestoGameEconomics.KestoShopScreen+ItemRarity";
constexpr char kMap[] = "System.Collections.Generic.Dictionary`2";
constexpr char kPair[] = "System.Collections.Generic.KeyValuePair`2";
constexpr char kList[] = "System.Collections.Generic.List`1";

// The class descriptions, which name one another: list goes into pair, pair into map and map into
// save, so the order of the assignments matters. A member given by name alone is an Int32, by the
// defaults of Writer::Member.
struct Classes {
  nrbf::Writer::Class save, rarity, map, comparer, pair, list;

  Classes() {
    using enum nrbf::BinaryType;
    rarity = {kRarity, false, {{"value__"}}};
    list = {fmt::format("{}[[System.Int32, {}]]", kList, kCoreLibrary),
            true,
            {{"_items", PrimitiveArray}, {"_size"}, {"_version"}}};
    const std::string key = fmt::format("[{}, {}]", kRarity, kGameLibrary);
    const std::string keyAndValue = fmt::format("[{},[{}, {}]]", key, list.name, kCoreLibrary);
    comparer = {"System.Collections.Generic.EnumEqualityComparer`1[" + key + "]"};
    pair = {kPair + keyAndValue, true, {{"key", Class, kRarity}, {"value", SystemClass, list.name}}};
    map = {kMap + keyAndValue,
           true,
           {{"Version"},
            {"Comparer", SystemClass, "System.Collections.Generic.IEqualityComparer`1[" + key + "]"},
            {"HashSize"},
            {"KeyValuePairs", SystemClass, pair.name + "[]"}}};
    save = {
        kSave,
        false,
        {{"UnlockedShopItems", SystemClass, map.name}, {"InUseItemId"}, {"InUseItemRarity", Class, kRarity}}};
  }
};

// A list's storage: none at first, then room for four, doubling.
std::vector<int> PaddedToCapacity(std::vector<int> ids) {
  // No ids stay none, 1 to 4 take four places and 5 take eight. The added places are zeros, which
  // reading leaves out by the list's size.
  if (!ids.empty()) ids.resize(std::bit_ceil(std::max<size_t>(ids.size(), 4)));
  return ids;
}

ItemRarity ReadRarity(const nrbf::Document& document, nrbf::Value value) {
  const int number = document.Instance(value, kRarity)["value__"].AsInt();
  // Writing stores the enum's own value and reading uses it as an index into kRarities, so the two
  // orders have to agree.
  if (number < 0 || number >= std::ssize(kRarities)) {
    throw nrbf::FormatError(fmt::format("the rarity {} is out of range", number));
  }
  return kRarities[number];
}

std::vector<int> ReadIds(const nrbf::Document& document, nrbf::Value value) {
  const nrbf::Object& list = document.Instance(value, kList);
  const std::vector<nrbf::Value>& storage = document.Array(list["_items"]);
  const int size = list["_size"].AsInt();
  // Checked before reserve, where a negative size would turn into a huge one. The storage may be
  // longer: with a size of 5 and eight places, the first five are read and the padding is dropped.
  if (size < 0 || size > std::ssize(storage))
    throw nrbf::FormatError("a list's size does not fit its storage");
  std::vector<int> ids;
  ids.reserve(size);
  for (int i = 0; i < size; ++i) ids.push_back(storage[i].AsInt());
  return ids;
}

}  // namespace

std::string Serialize(const ShopSave& save) {
  static const Classes classes;
  constexpr int kKeyCount = kRarities.size();
  // Ids are handed out as objects are first mentioned, and the objects follow breadth first.
  int lastId = 0;
  // The root is 1, the library 2 and the map 3; the rarity in use takes 4 and is written as -4,
  // being in place.
  const int rootId = ++lastId;
  nrbf::Writer out(rootId, ++lastId, kGameLibrary);
  const auto refer = [&] {
    out.Reference(++lastId);
    return lastId;
  };
  const auto writeRarity = [&](ItemRarity rarity) {
    out.BeginInstance(-++lastId, classes.rarity);
    out.Int(static_cast<int>(rarity));
  };

  out.BeginInstance(rootId, classes.save);
  const int mapId = refer();
  out.Int(save.InUseItemId);
  writeRarity(save.InUseItemRarity);

  out.BeginInstance(mapId, classes.map);
  // The values follow the members Version, Comparer, HashSize and KeyValuePairs; the number of
  // keys serves for both numbers.
  out.Int(kKeyCount);
  const int comparerId = refer();
  out.Int(kKeyCount);
  const int pairsId = refer();
  out.BeginInstance(comparerId, classes.comparer);

  PerRarity<int> listIds;
  out.BeginArray(pairsId, classes.pair, kKeyCount);
  for (const ItemRarity rarity : kRarities) {
    out.BeginInstance(-++lastId, classes.pair);
    writeRarity(rarity);
    listIds[rarity] = refer();
  }
  // Ordered by id, so the arrays come out in the order in which the lists first mention them, and
  // a shared one only once.
  std::map<int, std::vector<int>> storages;
  int emptyStorageId = 0;  // Lists that never held anything share one.
  for (const ItemRarity rarity : kRarities) {
    const std::vector<int>& ids = save.UnlockedShopItems[rarity];
    // For lists that are empty, [7] and empty, the first two take new ids and the third reuses the
    // first's, so two arrays are written.
    const int storageId = ids.empty() && emptyStorageId != 0 ? emptyStorageId : ++lastId;
    if (ids.empty()) emptyStorageId = storageId;
    storages[storageId] = PaddedToCapacity(ids);
    const auto size = static_cast<int>(ids.size());
    out.BeginInstance(listIds[rarity], classes.list);
    out.Reference(storageId);
    out.Int(size);
    out.Int(size);  // Its version counts changes, and ids are only ever added.
  }
  for (const auto& [id, storage] : storages) out.IntArray(id, storage);
  return out.Finish();
}

ShopSave DeserializeShopSave(std::string_view stream) {
  const nrbf::Document document(stream);
  const nrbf::Object& root = document.Instance(document.Root(), kSave);
  ShopSave save{.InUseItemId = root["InUseItemId"].AsInt(),
                .InUseItemRarity = ReadRarity(document, root["InUseItemRarity"])};

  PerRarity<bool> seen;
  const nrbf::Object& map = document.Instance(root["UnlockedShopItems"], kMap);
  // A rarity that the map leaves out keeps its empty list.
  for (const nrbf::Value entry : document.Array(map["KeyValuePairs"])) {
    const nrbf::Object& pair = document.Instance(entry, kPair);
    const ItemRarity rarity = ReadRarity(document, pair["key"]);
    // Marks the rarity and tests the old mark in one step; otherwise a second entry would silently
    // replace the first one's ids.
    if (std::exchange(seen[rarity], true)) throw nrbf::FormatError("a rarity is listed twice");
    save.UnlockedShopItems[rarity] = ReadIds(document, pair["value"]);
  }
  return save;
}

}  // namespace kesto::example
