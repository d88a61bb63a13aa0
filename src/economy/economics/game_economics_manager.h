/*
 * Declares the module behind shop offers, their purchases and the payouts drawn by context. Its
 * state falls into two groups: records that change as the game goes on, and lookup maps that
 * merely point at configured payouts and specifications. The name map has the type that
 * DrawPayouts expects, so a drawn name can be resolved without searching the settings. The
 * configured data therefore has to stay in place for as long as the maps are used.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/content/details.h"
#include "core/installers/settings_installer.h"
#include "core/modules/numbered_contexts.h"
#include "economy/economics/game_economics_settings.h"
#include "economy/economics/payout_draw.h"

namespace kesto {

// Completes inside Initialize, which throws a ConfigError for a repeated payout name, id or context.
// Every change to a record is stored at once.
class GameEconomicsManager final
    : public WithNumberedContexts<Module<IGameEconomicsManager, GameEconomicsSettings>> {
 public:
  // Reports completion rather than a request, so before initialization has completed a caller sees
  // false here, with no separate state for one under way.
  bool IsInitRequested() const override { return IsInitCompleted(); }

  ContentItemList GetAllShopOffers() override;
  ContentItemList GetUnlockedShopOffers() override;
  ContentItemList GetLockedShopOffers() override;
  ContentItemList GetAvailableShopOffers() override;
  ContentItemList GetUnavailableShopOffers() override;
  ContentItemPtr GetOfferByName(const std::string& name) override;
  ContentItemPtr GetOfferByID(int id) override;

  // Returned by reference, so a caller that needs a lasting snapshot must copy it. The variant for
  // one offer returns a vector of its own.
  const std::vector<ShopOfferTransaction>& GetAllTransactions() override;
  std::vector<ShopOfferTransaction> GetAllTransactionsOfOffer(const KestoContentItem& offer) override;
  void CompleteTransaction(const KestoContentItem& offer) override;
  bool CanPurchaseOffer(const KestoContentItem& offer) override;
  int64_t GetOfferUnlockDate(const KestoContentItem& offer) override;
  int GetAmountInPlayer(int itemId) override;
  bool IsOfferAvailable(const KestoContentItem& offer) override;
  void PurchaseOffer(const KestoContentItem& offer, bool isGifted,
                     const OnPurchaseCompletedCallback& onPurchaseCompleted) override;
  void ActivateOfferItem(const KestoContentItem& offer) override;
  void Collect(const RewardContentItem& rewardContentItem, int amount) override;

  const PayoutContentItem* GetPayoutContentItemByID(int id) override;
  const PayoutContentItem* GetPayoutContentItemByName(const std::string& name) override;
  const PayoutSpecification* GetPayoutSpecification(const std::string& context) override;
  std::vector<PayoutResult> DrawPayout(const std::string& payoutContext) override;
  void PrintResults(const std::vector<PayoutResult>& results, const std::string& specContext) override;
  void PrintDrawEntries(const std::string& specContext) override;

 private:
  void OnInitialize() override;
  // The type of the rule selects the overload. An unlock rule is judged without an offer, while an
  // availability rule is judged for the offer passed along.
  bool Holds(const UnlockDetail::UnlockRule& rule);
  bool Holds(const AvailabilityDetail::AvailabilityRule& rule, const KestoContentItem& offer);
  int PurchaseCount(const KestoContentItem& offer) const;

  TransactionsRecord _transactions;
  OfferUnlockRecord _offerUnlockRecord;
  DrawRecords _payoutDrawRecords;
  // These point into the settings.
  PayoutsByName _payoutContentItemNameCache;
  // The settings keep the payouts by value in a vector. Growing or replacing that vector after
  // this map is filled can leave the pointers dangling.
  std::unordered_map<int, const PayoutContentItem*> _payoutContentItemIDCache;
  std::unordered_map<std::string, const PayoutSpecification*> _payoutSpecContextCache;
};

using GameEconomicsSettingsInstaller = SettingsInstaller<GameEconomicsSettings, GameEconomicsManager>;

}  // namespace kesto
