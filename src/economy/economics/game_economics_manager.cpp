/*
 * Runs the shop offers and payout draws on top of the catalogue, the player's data and three
 * records in the preferences: transactions, offer unlocks and draws. OnInitialize loads the
 * records and indexes the payout settings, and the other methods rely on both. Offers are read
 * from the catalogue at each call, while purchase counts and unlock dates come from the records. A
 * purchase moves currencies and items through the data module and then adds a transaction, which
 * later counts towards purchase limits and unlock rules. Each change to a record is stored at
 * once.
 */
#include "economy/economics/game_economics_manager.h"

#include <algorithm>
#include <iterator>

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/util/saturating.h"
#include "economy/economics/offer_details.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/client/kesto_platform_client.h"

namespace kesto {
namespace {

// Negative, so that a test for a date above 0 tells unlocked offers from locked ones.
constexpr int64_t kLocked = -1;
constexpr std::string_view kEndLine = "==============  END  ===========";

template <class T>
void Store(const T& record) {
  StoreRecord(T::storageKey, record);
}

template <class T>
T LoadOrStart(T fresh = {}) {
  // A stored record wins over `fresh`. On the first run `fresh` is written at once, so the next
  // start finds it.
  if (std::optional<T> stored = LoadRecord<T>(T::storageKey)) return std::move(*stored);
  Store(fresh);
  return fresh;
}

// Owner is separate from Entry because the key may be a member of a base class, as
// ContentItem::ItemName is for payout items. The index holds pointers into `entries`, so that
// vector must not be reallocated or replaced while the index is in use.
template <class Key, class Entry, class Owner>
std::unordered_map<Key, const Entry*> IndexBy(const std::vector<Entry>& entries, Key Owner::*key,
                                              std::string_view what) {
  std::unordered_map<Key, const Entry*> index;
  for (const Entry& entry : entries) {
    if (!index.emplace(entry.*key, &entry).second) {
      throw ConfigError(fmt::format("The economy settings repeat the {} \"{}\"", what, entry.*key));
    }
  }
  return index;
}

template <class Key, class Entry>
const Entry* LookUp(const std::unordered_map<Key, const Entry*>& index, const Key& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

// Works on its own copy of the list, so the erasing does not touch the catalogue.
template <class Keep>
ContentItemList Filtered(ContentItemList offers, Keep keep) {
  std::erase_if(offers, [&](const ContentItemPtr& offer) { return !keep(*offer); });
  return offers;
}

// Takes the first match in list order, or null.
template <class Key>
ContentItemPtr FirstWith(const ContentItemList& offers, Key KestoContentItem::*member, const Key& key) {
  const auto found = std::ranges::find(offers, key, member);
  return found == offers.end() ? nullptr : *found;
}

// An id that the catalogue does not know has no tag, so callers treat it as neither currency nor
// inventory.
bool IsTagged(int itemId, std::string_view tag) {
  const ContentItemPtr item = Sdk().GameModManager().GetContentItemById(itemId);
  return item && item->HasTags({tag});
}

GameData<CurrencyData>& Currencies() { return Sdk().DataManager().GetCurrency(); }
GameData<InventoryData>& Inventory() { return Sdk().DataManager().GetInventory(); }
int CurrencyAmount(int id) { return Currencies().Data().GetCurrencyByID(id).amount; }
int ItemAmount(int id) { return Inventory().Data().GetItemByID(id).amount; }

// The amount may be negative, which is how PurchaseOffer charges a price.
void AddCurrency(int id, int amount) {
  Currencies().Data().AddCurrency(id, amount);
  Currencies().SaveAndRequestData();
}

void AddItem(int id, int amount) {
  Inventory().Data().AddItem(id, amount);
  Inventory().SaveAndRequestData();
}

// An item with both tags is granted as currency only, and one with neither is passed over.
void Grant(const PackageDetail& package) {
  for (const auto& [itemId, amount] : package.Items) {
    if (IsTagged(itemId, KestoConstants::CurrencyItemTag)) {
      AddCurrency(itemId, amount);
    } else if (IsTagged(itemId, KestoConstants::InventoryItemTag)) {
      AddItem(itemId, amount);
    }
  }
}

void PrintEntry(const DrawEntry& entry) {
  Log::Info("============= ENTRY ============");
  Log::Info("Name = {}", entry.payoutContext);
  Log::Info("DeckCount = {}", entry.deck.size());
  // nthDraw is the number of the next payout, so one less is the last one drawn; a new entry
  // prints 0.
  Log::Info("Nth Draw = {}", entry.nthDraw - 1);
  Log::Info("Count = {}", entry.totalDrawCount);
  Log::Info("Value = {}", entry.totalDrawValue);
  Log::Info("Avrg = {}", entry.GetAverageValue());
}

}  // namespace

void GameEconomicsManager::OnInitialize() {
  // Matters only on the first run, when no draw record is stored. A context that joins the
  // settings later gets its entry in DrawPayout.
  DrawRecords firstDraws;
  for (const PayoutSpecification& spec : Settings().AllPayoutSpecs) {
    firstDraws.allDrawEnteries.push_back({.payoutContext = spec.PayoutContext});
  }
  _transactions = LoadOrStart<TransactionsRecord>();
  _offerUnlockRecord = LoadOrStart<OfferUnlockRecord>();
  _payoutDrawRecords = LoadOrStart(std::move(firstDraws));

  // A repeated name, id or context throws here, before Complete is reached.
  _payoutContentItemNameCache = IndexBy(Settings().PayoutContentItems, &ContentItem::ItemName, "payout name");
  _payoutContentItemIDCache = IndexBy(Settings().PayoutContentItems, &ContentItem::ItemID, "payout id");
  _payoutSpecContextCache =
      IndexBy(Settings().AllPayoutSpecs, &PayoutSpecification::PayoutContext, "payout context");
  Complete();
}

ContentItemList GameEconomicsManager::GetAllShopOffers() {
  return Sdk().GameModManager().GetSettings().GetShopOfferItems();
}

ContentItemList GameEconomicsManager::GetUnlockedShopOffers() {
  // Asking for the date can itself unlock an offer and store that, so this filter and the next may
  // write to the preferences.
  return Filtered(GetAllShopOffers(), [this](const auto& offer) { return GetOfferUnlockDate(offer) > 0; });
}

ContentItemList GameEconomicsManager::GetLockedShopOffers() {
  return Filtered(GetAllShopOffers(), [this](const auto& offer) { return GetOfferUnlockDate(offer) <= 0; });
}

ContentItemList GameEconomicsManager::GetAvailableShopOffers() {
  return Filtered(GetAllShopOffers(), [this](const auto& offer) { return IsOfferAvailable(offer); });
}

ContentItemList GameEconomicsManager::GetUnavailableShopOffers() {
  return Filtered(GetAllShopOffers(), [this](const auto& offer) { return !IsOfferAvailable(offer); });
}

ContentItemPtr GameEconomicsManager::GetOfferByName(const std::string& name) {
  return FirstWith(GetAllShopOffers(), &KestoContentItem::ItemName, name);
}

ContentItemPtr GameEconomicsManager::GetOfferByID(int id) {
  return FirstWith(GetAllShopOffers(), &KestoContentItem::ItemID, id);
}

const std::vector<ShopOfferTransaction>& GameEconomicsManager::GetAllTransactions() {
  return _transactions.completedTransactions;
}

std::vector<ShopOfferTransaction> GameEconomicsManager::GetAllTransactionsOfOffer(
    const KestoContentItem& offer) {
  std::vector<ShopOfferTransaction> found;
  std::ranges::copy_if(GetAllTransactions(), std::back_inserter(found),
                       [&](const ShopOfferTransaction& each) { return each.OfferID == offer.ItemID; });
  return found;
}

int GameEconomicsManager::PurchaseCount(const KestoContentItem& offer) const {
  // Counted from the transaction record on each call, so there is no separate counter to keep in
  // step. Gifted offers are counted too.
  return static_cast<int>(
      std::ranges::count(_transactions.completedTransactions, offer.ItemID, &ShopOfferTransaction::OfferID));
}

void GameEconomicsManager::CompleteTransaction(const KestoContentItem& offer) {
  _transactions.completedTransactions.push_back({offer.ItemID, KestoPlatformClient::ServerTime()});
  Store(_transactions);
}

bool GameEconomicsManager::CanPurchaseOffer(const KestoContentItem& offer) {
  // Compares the balance with the price and nothing else; unlocking and availability are separate
  // questions. A balance equal to the price is enough, and a null price means no.
  const PriceDetail* price = RequirePrice(offer);
  return price && CurrencyAmount(price->PriceTypeId) >= price->Amount;
}

int GameEconomicsManager::GetAmountInPlayer(int itemId) {
  if (IsTagged(itemId, KestoConstants::CurrencyItemTag)) return CurrencyAmount(itemId);
  // An item that is neither currency nor inventory counts as 0.
  return IsTagged(itemId, KestoConstants::InventoryItemTag) ? ItemAmount(itemId) : 0;
}

bool GameEconomicsManager::Holds(const UnlockDetail::UnlockRule& rule) {
  using enum OfferUnlockRuleType;
  switch (rule.unlockRuleType) {
    case RequireInventoryItem:
      return ItemAmount(rule.ruleItemId) >= rule.ruleItemAmount;
    case RequireCurrencyItem:
      return CurrencyAmount(rule.ruleItemId) >= rule.ruleItemAmount;
    case RequirePlayerLevel:
    case RequireGameLevel:
      return Sdk().DataManager().GetPlayerData().Data().currentLevel >= rule.ruleItemAmount;
    case RequireShopOffer: {
      const ContentItemPtr required = GetOfferByID(rule.ruleItemId);
      // An offer that has left the catalogue counts as bought 0 times, so a rule that asks for one
      // purchase or more stays unmet.
      return (required ? PurchaseCount(*required) : 0) >= rule.ruleItemAmount;
    }
    case RequireCertainDate:
      // Server time is in milliseconds and the rule's amount in seconds: 1,700,000,000,500 becomes
      // 1,700,000,000, which meets a rule of 1,700,000,000.
      return KestoPlatformClient::ServerTime() / 1000 >= rule.ruleItemAmount;
    case ComingSoon:
      return false;
    default:
      // Rule types without a case count as met, so they do not lock the offer.
      return true;
  }
}

int64_t GameEconomicsManager::GetOfferUnlockDate(const KestoContentItem& offer) {
  const auto recorded =
      std::ranges::find(_offerUnlockRecord.allRecords, offer.ItemID, &OfferUnlockEntry::offerID);
  // An unlock is final. Once recorded, its rules are not asked again, so an offer unlocked by
  // holding 100 coins stays unlocked after they are spent.
  if (recorded != _offerUnlockRecord.allRecords.end()) return recorded->unlockedAt;

  // An offer with no unlock detail, or with an empty rule list, unlocks the first time it is asked
  // about. The recorded date is therefore that of the first successful question, which can be
  // later than the moment the rules came true.
  bool unlocked = true;
  if (const auto* unlock = offer.GetDetail<UnlockDetail>()) {
    for (const auto& rule : unlock->Rules) unlocked &= Holds(rule);
  }
  if (!unlocked) return kLocked;
  _offerUnlockRecord.allRecords.push_back({offer.ItemID, KestoPlatformClient::ServerTime()});
  Store(_offerUnlockRecord);
  // Returns the entry just stored, so this answer and later ones give the same date.
  return _offerUnlockRecord.allRecords.back().unlockedAt;
}

bool GameEconomicsManager::Holds(const AvailabilityDetail::AvailabilityRule& rule,
                                 const KestoContentItem& offer) {
  switch (rule.ruleType) {
    case OfferAvailabilityRuleType::TimeLimited: {
      // Despite its name a delay: the offer opens that many milliseconds after it unlocked.
      const int64_t opensAfter = GetOfferUnlockDate(offer) + rule.ruleValue;
      // For an unlock recorded at 1,000,000 and a value of 60,000, the rule holds from 1,060,001
      // on.
      return opensAfter < KestoPlatformClient::ServerTime();
    }
    case OfferAvailabilityRuleType::AmountLimited:
      // With a limit of 3 the offer is open at 0, 1 and 2 purchases and closes with the third.
      return PurchaseCount(offer) < rule.ruleValue;
    default:
      return true;
  }
}

bool GameEconomicsManager::IsOfferAvailable(const KestoContentItem& offer) {
  // An offer without an availability detail, or without rules in it, is available.
  bool available = true;
  if (const auto* availability = offer.GetDetail<AvailabilityDetail>()) {
    // Every rule is asked, because a time rule may record the offer's unlock.
    for (const auto& rule : availability->Rules) available &= Holds(rule, offer);
  }
  return available;
}

void GameEconomicsManager::PurchaseOffer(const KestoContentItem& offer, bool isGifted,
                                         const OnPurchaseCompletedCallback& onPurchaseCompleted) {
  // A gift skips the price and both checks. A refused purchase returns before anything is charged,
  // granted or recorded, and without calling the callback.
  if (!isGifted) {
    // Charging for a package that grants nothing would take the player's money for nothing.
    if (!RequirePackage(offer) || !CanPurchaseOffer(offer)) return;
    // CanPurchaseOffer has just found a price, so the detail can be dereferenced.
    const PriceDetail& price = *offer.GetDetail<PriceDetail>();
    // Widened before the negation, because the negative of the smallest int does not fit into an
    // int. A price of 250 is added as -250.
    AddCurrency(price.PriceTypeId, Saturate(-int64_t{price.Amount}));
  }
  if (const auto* package = offer.GetDetail<PackageDetail>()) Grant(*package);
  // Recorded before the callback runs, so a callback that asks for purchase counts or availability
  // already sees this purchase.
  CompleteTransaction(offer);
  onPurchaseCompleted(offer, true);
}

void GameEconomicsManager::ActivateOfferItem(const KestoContentItem& offer) {
  const ShopCategoryDetail* category = RequireCategory(offer);
  const PackageDetail* package = RequirePackage(offer);
  if (!category || !package) return;
  InventoryData& inventory = Inventory().Data();
  // Switches off the whole category first, so that one item at a time is active in it. Categories
  // are keyed by their id as text.
  for (const InventoryEntry& entry : inventory.GetCategoryItems(std::to_string(category->CategoryId))) {
    inventory.SetItemActive(entry.itemID, false);
  }
  // Has to follow the loop, which may just have switched off this very item. Only the first item
  // of the package is activated.
  inventory.SetItemActive(package->Items.front().itemId, true);
  // One save covers all the switches above.
  Inventory().SaveAndRequestData();
}

void GameEconomicsManager::Collect(const RewardContentItem& reward, int amount) {
  using enum RewardContentItem::RewardTypeEnum;
  // Reward types other than these two change nothing here.
  if (reward.RewardType == Currency) AddCurrency(reward.RewardItemID, amount);
  if (reward.RewardType == InventoryItem) AddItem(reward.RewardItemID, amount);
}

// Null for an unknown id. Otherwise the pointer leads into the settings and not to a copy, as with
// the two lookups that follow.
const PayoutContentItem* GameEconomicsManager::GetPayoutContentItemByID(int id) {
  return LookUp(_payoutContentItemIDCache, id);
}

const PayoutContentItem* GameEconomicsManager::GetPayoutContentItemByName(const std::string& name) {
  return LookUp(_payoutContentItemNameCache, name);
}

const PayoutSpecification* GameEconomicsManager::GetPayoutSpecification(const std::string& context) {
  return LookUp(_payoutSpecContextCache, context);
}

std::vector<PayoutResult> GameEconomicsManager::DrawPayout(const std::string& payoutContext) {
  std::vector<PayoutResult> results;
  // A context without a specification gives an empty result and creates no entry.
  if (const PayoutSpecification* spec = GetPayoutSpecification(payoutContext)) {
    DrawEntry* entry = _payoutDrawRecords.GetDrawEntryByContext(payoutContext);
    // Adding an entry can move the others in memory, so pointers to entries obtained earlier must
    // not be used after this.
    if (!entry)
      entry = &_payoutDrawRecords.allDrawEnteries.emplace_back(DrawEntry{.payoutContext = payoutContext});
    // The entry is passed as it lies in the record, so the Store below saves whatever the draw
    // changes in it.
    results = DrawPayouts(*spec, _payoutContentItemNameCache, *entry);
  }
  Store(_payoutDrawRecords);
  return results;
}

void GameEconomicsManager::PrintResults(const std::vector<PayoutResult>& results,
                                        const std::string& specContext) {
  const DrawEntry* entry = _payoutDrawRecords.GetDrawEntryByContext(specContext);
  // A context that has no draw entry prints nothing, not even the results passed in.
  if (!entry) return;
  PrintEntry(*entry);
  Log::Info("============= DRAWS ============");
  for (int number = 0; const PayoutResult& result : results) {
    const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(result.rewardID);
    // Draws are numbered from 1. A reward id that the catalogue does not know prints an empty
    // name, and the line is still written.
    Log::Info("{}. Draw: {}{}{}", ++number, result.payoutName, result.amount, reward ? reward->ItemName : "");
  }
  Log::Info(kEndLine);
}

void GameEconomicsManager::PrintDrawEntries(const std::string& specContext) {
  const DrawEntry* entry = _payoutDrawRecords.GetDrawEntryByContext(specContext);
  if (!entry) return;
  PrintEntry(*entry);
  Log::Info(kEndLine);
}

}  // namespace kesto
