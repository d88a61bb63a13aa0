/*
 * Gives access to the player's records through references, so callers change the manager's own
 * objects and have no null to check for. The record types are only declared here; code that uses a
 * record must include its definition and that of GameData.
 */
#pragma once

#include "core/modules/module.h"

namespace kesto {

template <class T>
class GameData;
class AdvertisementData;
class CurrencyData;
class InventoryData;
class PlayerData;
class PrivateAccountData;
class PublicAccountData;
class TrackingData;

class IDataSettings : public ModuleSettings {};

// Owns the player's seven stored records.
class IDataManager : public IModule, public IConfigurable<IDataSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::Data);

  virtual GameData<PublicAccountData>& GetPublicAccount() = 0;
  virtual GameData<PrivateAccountData>& GetPrivateAccount() = 0;
  virtual GameData<CurrencyData>& GetCurrency() = 0;
  virtual GameData<InventoryData>& GetInventory() = 0;
  virtual GameData<TrackingData>& GetTracking() = 0;
  virtual GameData<PlayerData>& GetPlayerData() = 0;
  virtual GameData<AdvertisementData>& GetAdData() = 0;

  // Currency and inventory have separate flags, so setting up one leaves the other still marked.
  virtual bool IsCurrencyNeedsInitialization() const = 0;
  virtual void SetCurrencyNeedsInitialization(bool value) = 0;
  virtual bool IsInventoryNeedsInitialization() const = 0;
  virtual void SetInventoryNeedsInitialization(bool value) = 0;
};

}  // namespace kesto
