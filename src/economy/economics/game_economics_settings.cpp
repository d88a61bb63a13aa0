/*
 * Answers catalogue questions by forwarding them to the settings of a game mod manager, while the
 * payout lists are fields that Describe exposes under fixed keys.
 */
#include "economy/economics/game_economics_settings.h"

#include "core/host/sdk.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

// Null stands for the manager that Sdk() provides, so a caller passes one only to read another
// catalogue.
IGameModSettings& CatalogueOf(IGameModManager* manager) {
  return (manager ? *manager : Sdk().GameModManager()).GetSettings();
}

}  // namespace

ContentItemList GameEconomicsSettings::GetShopCategoryItems(IGameModManager* gameModManager) const {
  return CatalogueOf(gameModManager).GetShopCategoryItems();
}

ContentItemList GameEconomicsSettings::GetCurrencyItems(IGameModManager* gameModManager) const {
  return CatalogueOf(gameModManager).GetCurrencyItems();
}

// The keys are spelled out apart from the members, so renaming a member leaves its key unchanged.
void GameEconomicsSettings::Describe(Fields& fields) {
  fields("payoutContentItems", PayoutContentItems);
  fields("allPayoutSpecs", AllPayoutSpecs);
}

}  // namespace kesto
