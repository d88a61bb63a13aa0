#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/modules/game_mod_module.h"
#include "core/modules/module.h"

namespace kesto {

struct PayoutContentItem;
struct PayoutResult;
struct PayoutSpecification;
struct ShopOfferTransaction;

class IGameEconomicsSettings : public ModuleSettings {
 public:
  virtual const std::vector<PayoutSpecification>& GetAllPayoutSpecs() const = 0;
  virtual const std::vector<PayoutContentItem>& GetPayoutContentItems() const = 0;
  virtual ContentItemList GetShopCategoryItems(IGameModManager& gameModManager) const = 0;
  virtual ContentItemList GetCurrencyItems(IGameModManager& gameModManager) const = 0;
};

// Shop offers with their unlock and availability rules, purchases, rewards and payout draws.
class IGameEconomicsManager : public IModule, public IConfigurable<IGameEconomicsSettings> {
 public:
  virtual ContentItemList GetAllShopOffers() = 0;
  virtual ContentItemList GetUnlockedShopOffers() = 0;
  virtual ContentItemList GetLockedShopOffers() = 0;
  virtual ContentItemList GetAvailableShopOffers() = 0;
  virtual ContentItemList GetUnavailableShopOffers() = 0;
  virtual ContentItemPtr GetOfferByName(const std::string& name) = 0;
  virtual ContentItemPtr GetOfferByID(int id) = 0;

  virtual std::vector<ShopOfferTransaction> GetAllTransactions() = 0;
  virtual std::vector<ShopOfferTransaction> GetAllTransactionsOfOffer(const KestoContentItem& offer) = 0;
  virtual void CompleteTransaction(const KestoContentItem& offer) = 0;
  virtual bool CanPurchaseOffer(const KestoContentItem& offer) = 0;
  virtual int64_t GetOfferUnlockDate(const KestoContentItem& offer) = 0;
  virtual int GetAmountInPlayer(int itemId) = 0;
  virtual bool IsOfferAvailable(const KestoContentItem& offer) = 0;
  virtual void PurchaseOffer(const KestoContentItem& offer, bool isGifted,
                             const Listener<bool>& onPurchaseCompleted) = 0;
  virtual void ActivateOfferItem(const KestoContentItem& offer) = 0;
  virtual void Collect(const RewardContentItem& rewardContentItem, int amount) = 0;

  virtual const PayoutContentItem* GetPayoutContentItemByID(int id) = 0;
  virtual const PayoutContentItem* GetPayoutContentItemByName(const std::string& name) = 0;
  virtual const PayoutSpecification* GetPayoutSpecification(const std::string& context) = 0;
  virtual std::vector<PayoutResult> DrawPayout(const std::string& payoutContext) = 0;
  virtual void PrintResults(const std::vector<PayoutResult>& result, const std::string& specContext) = 0;
  virtual void PrintDrawEntries(const std::string& specContext) = 0;
};

}  // namespace kesto
