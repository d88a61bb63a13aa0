/*
 * Drives shop offers through Economy() in a simulated world: when they unlock, when they are
 * available, what a purchase takes and grants, and what a restart keeps. The fixture gives each
 * test its own world. Offers built by NewOffer go straight into the calls, while catalogue offers
 * are fetched by name or by an id such as 100 plus the item's id. Clock, coins and inventory are
 * shared state that the rules read, so tests set them before they ask. The last test leaves the
 * world's economy aside and initializes a manager of its own.
 */
#include "core/content/content_item_utility.h"
#include "economy/economics/game_economics_manager.h"
#include "economy/economy_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum OfferUnlockRuleType;
using enum OfferAvailabilityRuleType;

class Offers : public testing::Test {
 protected:
  // A doughnut for 50 coins.
  ContentItemPtr NewOffer(std::vector<UnlockDetail::UnlockRule> unlock = {},
                          std::vector<AvailabilityDetail::AvailabilityRule> availability = {}) {
    // Ids rise from 1000 in each test, because transactions and unlock dates are recorded by offer
    // id and two offers with one id would share them.
    ContentItemPtr offer = ContentItemUtility::CreateShopOfferItem(_nextId++);
    offer->ItemName = "Deal";
    offer->GetDetail<UnlockDetail>()->Rules = std::move(unlock);
    offer->GetDetail<AvailabilityDetail>()->Rules = std::move(availability);
    offer->GetDetail<PackageDetail>()->Items = {{kDoughnut, 1}};
    offer->GetDetail<PriceDetail>()->Amount = 50;
    offer->GetDetail<PriceDetail>()->PriceTypeId = kCoins;
    return offer;
  }
  // The true makes it a gift, which takes no coins but still counts as a transaction of the offer.
  void Gift(int offerId) { Economy().PurchaseOffer(*Economy().GetOfferByID(offerId), true, {}); }

  SdkWorld world{{.assetPatches = ExampleEconomy()}};

 private:
  int _nextId = 1000;
};

TEST_F(Offers, EachUnlockRuleHoldsFromItsThresholdOn) {
  // The clock runs in milliseconds and the date rule in seconds. This is the last millisecond of
  // second 2,000,000, so the rule for 2,000,000 holds and the one for 2,000,001 is still 1 ms
  // away.
  Time().SetUnixMs(2'000'000'999);
  AddCoins(70);
  Player().currentLevel = 4;
  // Two gifts meet two rules at once: two doughnuts in the inventory and two purchases of the
  // offer. The 70 coins stay untouched for the currency rule.
  Gift(100 + kDoughnut);
  Gift(100 + kDoughnut);
  // Each entry sits exactly on its threshold. Offer 999 was not bought here, and zero purchases
  // satisfy a required count of zero.
  const UnlockDetail::UnlockRule justMet[] = {{RequireInventoryItem, kDoughnut, 2},
                                              {RequireCurrencyItem, kCoins, 70},
                                              {RequirePlayerLevel, 0, 4},
                                              {RequireGameLevel, 0, 4},
                                              {RequireShopOffer, 100 + kDoughnut, 2},
                                              {RequireShopOffer, 999, 0},
                                              {RequireCertainDate, 0, 2'000'000}};
  // Taken by value, since the loop raises the amount and the table is const.
  for (UnlockDetail::UnlockRule rule : justMet) {
    SCOPED_TRACE(EnumName(rule.unlockRuleType));
    EXPECT_EQ(Economy().GetOfferUnlockDate(*NewOffer({rule})), 2'000'000'999);
    // One rule that holds is not enough: ComingSoon beside it keeps the offer locked, which reads
    // as -1.
    EXPECT_EQ(Economy().GetOfferUnlockDate(*NewOffer({{ComingSoon}, rule})), -1);
    ++rule.ruleItemAmount;
    EXPECT_EQ(Economy().GetOfferUnlockDate(*NewOffer({rule})), -1);
  }
  EXPECT_GT(Economy().GetOfferUnlockDate(*NewOffer({{RequireSecondsAfterInstallation, 0, 99'999}})), 0);
}

TEST_F(Offers, ATimeRuleOpensAfterItsDelayAndAnAmountRuleClosesAtItsCount) {
  // Availability needs all its rules too: Instant does not keep the second offer open once its
  // count of 2 is reached.
  const ContentItemPtr timed = NewOffer({}, {{TimeLimited, 500}}),
                       limited = NewOffer({}, {{AmountLimited, 2}, {Instant}});
  // The delay counts from the unlock, so the date is fetched first. At exactly 500 ms the offer is
  // still closed, and it opens at 501.
  const int64_t unlockedAt = Economy().GetOfferUnlockDate(*timed);
  Time().SetUnixMs(unlockedAt + 500);
  EXPECT_FALSE(Economy().IsOfferAvailable(*timed));
  // A locked offer can still count as available, so IsOfferAvailable does not replace a check of
  // the unlock date.
  EXPECT_TRUE(Economy().IsOfferAvailable(*NewOffer({{ComingSoon}}, {{TimeLimited, 500}})));
  Time().SetUnixMs(unlockedAt + 501);
  EXPECT_TRUE(Economy().IsOfferAvailable(*timed));

  for (const bool stillAvailable : {true, false}) {
    Economy().PurchaseOffer(*limited, true, {});
    EXPECT_EQ(Economy().IsOfferAvailable(*limited), stillAvailable);
  }
}

TEST_F(Offers, APurchaseNeedsThePriceAndGrantsTheWholePackage) {
  const ContentItemPtr offer = NewOffer();
  // The coins stand after item 999, so their arrival shows that the grant runs to the end of the
  // list.
  offer->GetDetail<PackageDetail>()->Items = {{kDoughnut, 3}, {999, 1}, {kCoins, 7}};
  std::vector<bool> answers;
  const auto buy = [&] {
    Economy().PurchaseOffer(*offer, false,
                            [&](const KestoContentItem&, bool success) { answers.push_back(success); });
    return std::tuple(Balance(), Economy().GetAmountInPlayer(kDoughnut),
                      Economy().GetAllTransactionsOfOffer(*offer).size());
  };
  // One coin short of the price of 50: nothing is taken, granted or recorded.
  AddCoins(49);
  EXPECT_EQ(buy(), std::tuple(49, 0, 0u));
  AddCoins(1);
  // The price comes off and the package's coins come in: 50 - 50 + 7 = 7.
  EXPECT_EQ(buy(), std::tuple(7, 3, 1u));
  // The refused purchase did not call back at all, so a caller must not wait for a false.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Offers, AnIncompleteOfferIsNamedAndCostsNothing) {
  AddCoins(50);
  const ContentItemPtr empty = NewOffer(), bare = NewOffer();
  empty->GetDetail<PackageDetail>()->Items.clear();
  // Keeps the package alone, which leaves the offer without a price and without a category.
  std::erase_if(bare->ItemDetails,
                [](const auto& detail) { return !dynamic_cast<PackageDetail*>(detail.get()); });
  test::AllowErrors(") Deal has ");
  Economy().PurchaseOffer(*empty, false, {});
  Economy().PurchaseOffer(*bare, false, {});
  Economy().ActivateOfferItem(*bare);

  // The order follows the three calls above: two purchases, then the activation.
  EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr("(1000) Deal has an empty package"),
                                          HasSubstr("(1001) Deal has no price"),
                                          HasSubstr("(1001) Deal has no shop category")));
  EXPECT_EQ(Balance(), 50);
  EXPECT_TRUE(Economy().GetAllTransactions().empty());
}

TEST_F(Offers, AGiftCompletesThoughItsPackageGrantsNothing) {
  const ContentItemPtr empty = NewOffer(), bare = NewOffer();
  empty->GetDetail<PackageDetail>()->Items.clear();
  // The reverse of the previous test: the package goes and the other details stay.
  std::erase_if(bare->ItemDetails,
                [](const auto& detail) { return dynamic_cast<PackageDetail*>(detail.get()); });
  for (const ContentItemPtr& offer : {empty, bare}) {
    std::vector<int> answers;
    Economy().PurchaseOffer(*offer, true, [&](const KestoContentItem& answered, bool success) {
      answers.push_back(success ? answered.ItemID : -1);
    });
    // Exactly one answer, a success that carries the offer's own id.
    EXPECT_THAT(answers, ElementsAre(offer->ItemID));
    EXPECT_EQ(Economy().GetAllTransactionsOfOffer(*offer).size(), 1u);
  }
  EXPECT_EQ(Balance(), 0);
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

TEST_F(Offers, ActivationLeavesOneItemInUseInEachCategory) {
  // The cap and the party hat share a category, so the later one replaces the earlier. The
  // doughnut between them belongs to another and stays in use.
  for (const int item : {kCap, kDoughnut, kPartyHat})
    Economy().ActivateOfferItem(*Economy().GetOfferByID(100 + item));
  world.Restart();
  EXPECT_FALSE(Inventory().GetItemByID(kCap).active);
  EXPECT_TRUE(Inventory().GetItemByID(kPartyHat).active);
  EXPECT_TRUE(Inventory().GetItemByID(kDoughnut).active);
}

TEST_F(Offers, UnlocksAndPurchasesOutlastARestartAndWhatEarnedThem) {
  // The strings are compared whole, so key names and their order are part of the saved format.
  EXPECT_EQ(Prefs().GetString("shop_offer_transactions"), R"({"completedTransactions":[]})");
  EXPECT_EQ(Prefs().GetString("shop_offer_unlocks"), R"({"allRecords":[]})");
  Time().SetUnixMs(5000);
  AddCoins(1000);
  const ContentItemPtr crown = Economy().GetOfferByName("Crown Offer");
  // Asking for the date is what records the unlock, at 5000.
  Economy().GetOfferUnlockDate(*crown);
  Economy().PurchaseOffer(*crown, false, {});

  world.Restart();
  EXPECT_EQ(Prefs().GetString("shop_offer_transactions"),
            R"({"completedTransactions":[{"offerID":117,"executionDate":5000}]})");
  EXPECT_EQ(Prefs().GetString("shop_offer_unlocks"), R"({"allRecords":[{"offerID":117,"unlockedAt":5000}]})");
  EXPECT_EQ(Balance(), 100);
  // The coins have dropped from 1000 to 100, yet the date is still the recorded one.
  EXPECT_EQ(Economy().GetOfferUnlockDate(*crown), 5000);
  const auto holdsCrown = testing::Contains(Economy().GetOfferByID(117));
  // Bought, the crown is unlocked and unavailable at once; the two pairs of lists answer separate
  // questions.
  EXPECT_THAT(Economy().GetUnlockedShopOffers(), holdsCrown);
  EXPECT_THAT(Economy().GetUnavailableShopOffers(), holdsCrown);
  EXPECT_THAT(Economy().GetLockedShopOffers(), testing::Not(holdsCrown));
  EXPECT_THAT(Economy().GetAvailableShopOffers(), testing::Not(holdsCrown));
}

TEST_F(Offers, ARepeatedPayoutKeyKeepsTheModuleFromCompleting) {
  // Names, item ids and payout contexts must each be unique; each text repeats just one of them.
  for (const char* repeated :
       {R"({"payoutContentItems": [{"itemName": "A", "itemID": 1}, {"itemName": "A", "itemID": 2}]})",
        R"({"payoutContentItems": [{"itemName": "A", "itemID": 1}, {"itemName": "B", "itemID": 1}]})",
        R"({"allPayoutSpecs": [{"payoutContext": "A"}, {"payoutContext": "A"}]})"}) {
    const auto settings = std::make_shared<GameEconomicsSettings>();
    FromJson(repeated, *settings);
    GameEconomicsManager manager;
    EXPECT_THROW(manager.Initialize(settings), ConfigError) << repeated;
    // The throw must leave the manager as if Initialize had not been called.
    EXPECT_FALSE(manager.IsInitRequested());
  }
}

}  // namespace
}  // namespace kesto::test
