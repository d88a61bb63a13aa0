/*
 * Loads the player's records, stores defaults for missing ones, and hands out references to them.
 * SetUp builds a new set and points _current at it only at the end, so the getters, which go
 * through Current, do not see a set that is still loading. It removes no earlier set, so a
 * reference taken before a HardReset stays valid but shows the old data.
 */
#include "core/data/data_manager.h"

#include "core/data/advertisement_data.h"
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/log.h"

namespace kesto {

struct DataManager::Records {
  GameData<PublicAccountData> publicAccount{PublicAccountData::storageKey};
  GameData<PrivateAccountData> privateAccount{PrivateAccountData::storageKey};
  GameData<InventoryData> inventory{InventoryData::storageKey};
  GameData<CurrencyData> currency{CurrencyData::storageKey};
  GameData<TrackingData> tracking{TrackingData::storageKey};
  GameData<PlayerData> player{PlayerData::storageKey};
  GameData<AdvertisementData> ads{AdvertisementData::storageKey};
};

// Defined here, as is the destructor, because destroying the pointers in _records needs the full
// Records type.
DataManager::DataManager() = default;
DataManager::~DataManager() = default;

GameData<PublicAccountData>& DataManager::GetPublicAccount() { return Current().publicAccount; }
GameData<PrivateAccountData>& DataManager::GetPrivateAccount() { return Current().privateAccount; }
GameData<CurrencyData>& DataManager::GetCurrency() { return Current().currency; }
GameData<InventoryData>& DataManager::GetInventory() { return Current().inventory; }
GameData<TrackingData>& DataManager::GetTracking() { return Current().tracking; }
GameData<PlayerData>& DataManager::GetPlayerData() { return Current().player; }
GameData<AdvertisementData>& DataManager::GetAdData() { return Current().ads; }

DataManager::Records& DataManager::Current() {
  Records* records = _current;
  // Null until the first SetUp has ended, so code that runs within it cannot use the getters.
  if (!records) detail::ThrowNotInitialized();
  return *records;
}

void DataManager::OnInitialize() {
  SetUp();
  WaitForStep();
}

void DataManager::HardReset() {
  // Cleared first; the other way round would wipe whatever SetUp had just stored in the
  // preferences.
  Prefs().DeleteAll();
  SetUp();
}

// Returns false even after storing the defaults, as this record object still holds no data.
template <class T>
bool DataManager::LoadOrStoreDefault(GameData<T>& record) {
  const ResultCallback log = [](std::type_index, bool, const std::string& message) {
    Log::Info("{}", message);
  };
  record.SubscribeResultCallbackListener(log);
  record.RequestData();
  record.UnsubscribeResultCallbackListener(log);
  // Asked straight after the request, so RequestData is relied on to deliver before it returns.
  if (record.HasData()) return true;

  T::StoreDefaultData();
  if (std::is_same_v<T, CurrencyData>) _currencyNeedsInitialization = true;
  if (std::is_same_v<T, InventoryData>) _inventoryNeedsInitialization = true;
  return false;
}

void DataManager::SetUp() {
  // The second pass loads the defaults that the first one stored.
  bool complete = false;
  for (int pass = 0; pass < 2 && !complete; ++pass) {
    Records& records = *_records.emplace_back(std::make_unique<Records>());
    complete = LoadOrStoreDefault(records.publicAccount);
    // The right side of &= runs even when complete is already false; && would skip the records
    // after the first missing one and leave their defaults unstored.
    complete &= LoadOrStoreDefault(records.privateAccount);
    complete &= LoadOrStoreDefault(records.inventory);
    complete &= LoadOrStoreDefault(records.currency);
    complete &= LoadOrStoreDefault(records.tracking);
    complete &= LoadOrStoreDefault(records.player);
    complete &= LoadOrStoreDefault(records.ads);
  }
  // Set even when the second pass failed, so the getters then work but may return records without
  // data.
  _current = _records.back().get();
  if (!complete) Log::Info("Data Loading Failed !");
}

void DataManager::OnModulesLoaded() {
  Sdk().AdManager().SubscribeInterstitialAdTriggered({this, &DataManager::OnInterstitialTriggered});
  Sdk().AdManager().SubscribeInterstitialAdDismissed({this, &DataManager::OnInterstitialAdImpression});
  Complete();
}

// Fetches the record on each event, so after a HardReset it reaches the new set without
// subscribing again.
void DataManager::OnInterstitialTriggered(const std::string&, const std::string&) {
  GetTracking().SaveAndRequestData();
}

// Subscribed to the dismissed event, so the show is processed when the ad closes, not when it is
// triggered.
void DataManager::OnInterstitialAdImpression(const std::string&, const std::string&) {
  GetTracking().Data().ProcessInterstitialShow();
}

}  // namespace kesto
