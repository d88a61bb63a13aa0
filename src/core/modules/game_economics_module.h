#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/modules/game_mod_module.h"
#include "core/modules/module.h"

namespace kesto {

class Fields;
struct PayoutContentItem;

struct ShopOfferTransaction {
  int OfferID = 0;
  int64_t ExecutionDate = 0;  // Server time.

  void Describe(Fields& fields);
};

enum class PayoutDrawMode {
  FullRandom,     // Every payout is as likely as the next.
  FixedOdds,      // Cards from a deck that is refilled only when it is empty.
  TargetedValue,  // Steers the average value of all draws towards a target.
};

// A payout that is forced on one draw of a context's life, counted from 1.
struct ScriptedPayoutResult {
  int NthDraw = 0;
  std::string PayoutName;

  void Describe(Fields& fields);
};

// The rules for the prizes of one context, such as a wheel or a chest.
struct PayoutSpecification {
  std::string PayoutContext;
  int MinItemsPerDraw = 0, MaxItemsPerDraw = 0;  // Both inclusive.
  std::vector<std::string> IncludedPayoutItems;
  std::vector<ScriptedPayoutResult> ScriptedPayouts;
  PayoutDrawMode DrawMode = PayoutDrawMode::FullRandom;
  // FixedOdds: how many times each payout's weight goes into a deck. TargetedValue: the target.
  int DrawModeValue = 0;

  void Describe(Fields& fields);
};

struct PayoutResult {
  int rewardID = 0;
  int amount = 0;
  std::string payoutName;
};

// The offer, and whether it was bought.
using OnPurchaseCompletedCallback = Listener<const KestoContentItem&, bool>;

class IGameEconomicsSettings : public ModuleSettings {
 public:
  virtual const std::vector<PayoutSpecification>& GetAllPayoutSpecs() const = 0;
  virtual const std::vector<PayoutContentItem>& GetPayoutContentItems() const = 0;
  // Of that catalogue, or else of the host's.
  virtual ContentItemList GetShopCategoryItems(IGameModManager* gameModManager = nullptr) const = 0;
  virtual ContentItemList GetCurrencyItems(IGameModManager* gameModManager = nullptr) const = 0;
};

// Shop offers with their unlock and availability rules, purchases, rewards and payout draws. An offer that
// lacks the price, package or category which a call needs is refused with an error line. Main thread only.
class IGameEconomicsManager : public IModule, public IConfigurable<IGameEconomicsSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::GameEconomics);

  // Each in catalogue order.
  virtual ContentItemList GetAllShopOffers() = 0;
  virtual ContentItemList GetUnlockedShopOffers() = 0;
  virtual ContentItemList GetLockedShopOffers() = 0;
  virtual ContentItemList GetAvailableShopOffers() = 0;
  virtual ContentItemList GetUnavailableShopOffers() = 0;
  virtual ContentItemPtr GetOfferByName(const std::string& name) = 0;
  virtual ContentItemPtr GetOfferByID(int id) = 0;

  // Oldest first.
  virtual const std::vector<ShopOfferTransaction>& GetAllTransactions() = 0;
  virtual std::vector<ShopOfferTransaction> GetAllTransactionsOfOffer(const KestoContentItem& offer) = 0;
  virtual void CompleteTransaction(const KestoContentItem& offer) = 0;
  // Whether the player has the price, be the offer unlocked and available or not.
  virtual bool CanPurchaseOffer(const KestoContentItem& offer) = 0;
  // Server time, or -1 while it is locked. The first query at which its rules hold unlocks it for good.
  virtual int64_t GetOfferUnlockDate(const KestoContentItem& offer) = 0;
  // Of a currency or an inventory item; 0 for anything else.
  virtual int GetAmountInPlayer(int itemId) = 0;
  virtual bool IsOfferAvailable(const KestoContentItem& offer) = 0;
  // Calls back before it returns. A gift is never refused, even when its package grants nothing. A purchase
  // is refused when the player lacks the price or the package is empty; it then changes nothing and does
  // not call back.
  virtual void PurchaseOffer(const KestoContentItem& offer, bool isGifted,
                             const OnPurchaseCompletedCallback& onPurchaseCompleted) = 0;
  // Makes the first item of its package the one in use within its category.
  virtual void ActivateOfferItem(const KestoContentItem& offer) = 0;
  virtual void Collect(const RewardContentItem& rewardContentItem, int amount) = 0;

  // Null when there is none.
  virtual const PayoutContentItem* GetPayoutContentItemByID(int id) = 0;
  virtual const PayoutContentItem* GetPayoutContentItemByName(const std::string& name) = 0;
  virtual const PayoutSpecification* GetPayoutSpecification(const std::string& context) = 0;
  // Chooses prizes and grants none of them: that is what Collect is for.
  virtual std::vector<PayoutResult> DrawPayout(const std::string& payoutContext) = 0;
  // Log lines for testers.
  virtual void PrintResults(const std::vector<PayoutResult>& results, const std::string& specContext) = 0;
  virtual void PrintDrawEntries(const std::string& specContext) = 0;
};

}  // namespace kesto
