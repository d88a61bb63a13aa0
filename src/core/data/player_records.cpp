/*
 * Gives each player record its stored defaults and its field list, and holds the rules for
 * changing ratings, currencies and items. A StoreDefaultData writes straight to the preferences
 * under the record's key and touches no record in memory, so a GameData has to load afterwards to
 * see the default. Entries are found by id in plain vectors, and a lookup adds the entry that is
 * missing, so even a read can grow the list.
 */
#include "core/data/player_records.h"

#include <algorithm>

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/game_mod_module.h"
#include "core/util/saturating.h"
#include "engine/storage/stored_record.h"

namespace kesto {
namespace {

// The bounds lie a whole number of steps apart, 190 steps of 0.5, so a rating that starts at 5
// lands exactly on 100 and the test before each step is enough to hold it.
constexpr int kMinMMR = 5, kMaxMMR = 100;
constexpr float kMMRStep = 0.5f;

// Of an id that a stored list holds twice, the first entry counts.
template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& entries, int Entry::*idField, int id) {
  if (const auto found = std::ranges::find(entries, id, idField); found != entries.end()) return *found;
  // Appending may move the vector's storage, and then references handed out earlier dangle.
  entries.emplace_back().*idField = id;
  return entries.back();
}

}  // namespace

void PlayerData::StoreDefaultData() { StoreRecord(storageKey, PlayerData(0, 1, true, true, kMinMMR)); }

PlayerData::PlayerData(int bestScore, int currentLevel, bool isSoundOn, bool isVibrationOn, int mmr)
    : bestScore(bestScore),
      currentLevel(currentLevel),
      mmr(static_cast<float>(mmr)),
      isSoundOn(isSoundOn),
      isVibrationOn(isVibrationOn) {}

void PlayerData::IncreaseMMR() {
  if (mmr < kMaxMMR) mmr += kMMRStep;
}

void PlayerData::ReduceMMR() {
  if (mmr > kMinMMR) mmr -= kMMRStep;
}

void PlayerData::Describe(Fields& fields) {
  fields("bestScore", bestScore);
  fields("currentLevel", currentLevel);
  fields("mmr", mmr);
  fields("isSoundOn", isSoundOn);
  fields("isVibrationOn", isVibrationOn);
}

void PublicAccountData::StoreDefaultData() {
  StoreRecord(storageKey,
              PublicAccountData{.playerName = "default player", .countryCode = "UK", .collectData = true});
}

void PublicAccountData::Describe(Fields& fields) {
  fields("playerName", playerName);
  fields("countryCode", countryCode);
  fields("collectData", collectData);
}

void PrivateAccountData::StoreDefaultData() { StoreRecord(storageKey, PrivateAccountData()); }

void PrivateAccountData::Describe(Fields& fields) { fields("email", email); }

void CurrencyEntry::Describe(Fields& fields) {
  fields("currencyID", currencyID);
  fields("amount", amount);
}

// A new player owns an entry for currency 1 with amount 0.
void CurrencyData::StoreDefaultData() { StoreRecord(storageKey, CurrencyData{{{.currencyID = 1}}}); }

CurrencyEntry& CurrencyData::GetCurrencyByID(int id) {
  return FindOrAppend(currencies, &CurrencyEntry::currencyID, id);
}

void CurrencyData::AddCurrency(int id, int amount) {
  CurrencyEntry& entry = GetCurrencyByID(id);
  // With 30 stored, adding -50 leaves -20: a debt is kept, not cut off at zero.
  entry.amount = SaturatingAdd(entry.amount, amount);
}

void CurrencyData::Describe(Fields& fields) { fields("currencies", currencies); }

void InventoryEntry::Describe(Fields& fields) {
  fields("itemID", itemID);
  fields("amount", amount);
  fields("category", category);
  fields("active", active);
}

void InventoryData::StoreDefaultData() { StoreRecord(storageKey, InventoryData()); }

InventoryEntry& InventoryData::GetItemByID(int id) {
  return FindOrAppend(inventory, &InventoryEntry::itemID, id);
}

void InventoryData::AddItem(int id, int amount) {
  InventoryEntry& entry = GetItemByID(id);
  entry.amount = SaturatingAdd(entry.amount, amount);
}

std::vector<InventoryEntry> InventoryData::GetCategoryItems(std::string_view category) const {
  std::vector<InventoryEntry> found;
  for (const InventoryEntry& entry : inventory) {
    // The category comes from the catalogue, not from the stored entry. An item without a
    // catalogue entry or a shop category is left out.
    const ContentItemPtr item = Sdk().GameModManager().GetContentItemById(entry.itemID);
    const auto* detail = item ? item->GetDetail<ShopCategoryDetail>() : nullptr;
    // Compared as text, so category 7 matches "7" but not "07".
    if (detail && std::to_string(detail->CategoryId) == category) found.push_back(entry);
  }
  return found;
}

void InventoryData::Describe(Fields& fields) { fields("inventory", inventory); }

}  // namespace kesto
