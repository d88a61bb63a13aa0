// The five stored records that describe the player. None saves itself: its GameData does that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kesto {

class Fields;

class PlayerData {
 public:
  static constexpr char storageKey[] = "player_data";
  static void StoreDefaultData();

  PlayerData() = default;
  PlayerData(int bestScore, int currentLevel, bool isSoundOn, bool isVibrationOn, int mmr);

  int bestScore = 0;
  int currentLevel = 0;
  float mmr = 0;  // The player's rating.
  bool isSoundOn = false;
  bool isVibrationOn = false;

  // By half a point, within 5 and 100.
  void IncreaseMMR();
  void ReduceMMR();

  void Describe(Fields& fields);
};

class PublicAccountData {
 public:
  static constexpr char storageKey[] = "public_account_data";
  static void StoreDefaultData();

  std::string playerName, countryCode;
  bool collectData = false;  // The player allows data collection.

  void Describe(Fields& fields);
};

class PrivateAccountData {
 public:
  static constexpr char storageKey[] = "private_account_data";
  static void StoreDefaultData();

  std::string email;

  void Describe(Fields& fields);
};

struct CurrencyEntry {
  int currencyID = 0;
  int amount = 0;  // May be negative.

  void Describe(Fields& fields);
};

class CurrencyData {
 public:
  static constexpr char storageKey[] = "currency_data";
  static void StoreDefaultData();

  std::vector<CurrencyEntry> currencies;

  // An unknown id gets an empty entry. The reference is valid until another entry is added.
  CurrencyEntry& GetCurrencyByID(int id);
  // The sum saturates.
  void AddCurrency(int id, int amount);

  void Describe(Fields& fields);
};

struct InventoryEntry {
  int itemID = 0;
  int amount = 0;
  bool active = false;   // The item in use within its shop category.
  std::string category;  // Stored, but never filled in: the catalogue knows the category.

  void Describe(Fields& fields);
};

class InventoryData {
 public:
  static constexpr char storageKey[] = "inventory_data";
  static void StoreDefaultData();

  std::vector<InventoryEntry> inventory;

  // An unknown id gets an empty entry. The reference is valid until another entry is added.
  InventoryEntry& GetItemByID(int id);
  // The sum saturates.
  void AddItem(int id, int amount);
  void SetItemActive(int id, bool active) { GetItemByID(id).active = active; }
  // Copies of the entries whose catalogue item lies in the shop category with that id, given in decimal.
  std::vector<InventoryEntry> GetCategoryItems(std::string_view category) const;

  void Describe(Fields& fields);
};

}  // namespace kesto
