#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/installers/settings_installer.h"
#include "core/modules/data_module.h"

namespace kesto {

class DataSettings : public IDataSettings {};

// Loads the seven records as it is initialised, and stores the default of each one that is missing.
class DataManager : public Module<IDataManager, DataSettings> {
 public:
  DataManager();
  ~DataManager() override;

  GameData<PublicAccountData>& GetPublicAccount() override;
  GameData<PrivateAccountData>& GetPrivateAccount() override;
  GameData<CurrencyData>& GetCurrency() override;
  GameData<InventoryData>& GetInventory() override;
  GameData<TrackingData>& GetTracking() override;
  GameData<PlayerData>& GetPlayerData() override;
  GameData<AdvertisementData>& GetAdData() override;

  // Raised when this run had to store the record's default.
  bool IsCurrencyNeedsInitialization() const override { return _currencyNeedsInitialization; }
  void SetCurrencyNeedsInitialization(bool value) override { _currencyNeedsInitialization = value; }
  bool IsInventoryNeedsInitialization() const override { return _inventoryNeedsInitialization; }
  void SetInventoryNeedsInitialization(bool value) override { _inventoryNeedsInitialization = value; }

  // Deletes every preference, not only the records, and starts over with the defaults.
  void HardReset();

 private:
  struct Records;

  void OnInitialize() override;
  void OnModulesLoaded() override;
  void SetUp();
  template <class T>
  bool LoadOrStoreDefault(GameData<T>& record);
  Records& Current();
  void OnInterstitialTriggered(const std::string& context, const std::string& adUnitID);
  void OnInterstitialAdImpression(const std::string& context, const std::string& adUnitID);

  // Earlier sets stay alive for whoever still holds one of their records.
  std::vector<std::unique_ptr<Records>> _records;
  std::atomic<Records*> _current = nullptr;  // The ad service's thread asks for the ad record.
  bool _currencyNeedsInitialization = false, _inventoryNeedsInitialization = false;
};

using DataSettingsInstaller = SettingsInstaller<DataSettings, DataManager>;

}  // namespace kesto
