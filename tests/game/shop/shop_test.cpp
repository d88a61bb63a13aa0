/*
 * Plays through the shop: buying a random item, choosing an owned one, earning coins from an ad
 * and leaving for the next level. The worlds start from stored preferences, and the scripts press
 * the same buttons and keys as a player. Coins and ownership are read back from the preferences,
 * while the outline colours of the current tab show what is chosen, owned or being scanned. A
 * purchase is settled when it is paid, and the scan afterwards only reveals it, so many waits are
 * measured against the length of the scan.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/theme.h"
#include "game/cars/car_catalogue.h"
#include "game/coins/coin_manager.h"
#include "game/panels/tap_hold.h"
#include "game/scenery/environment_catalogue.h"
#include "game/shop/purchase_button_controller.h"
#include "game/shop/shop_ui_manager.h"
#include "game/shop/tab.h"
#include "store_world.h"

namespace kesto::tow {
namespace {

using test::StoreWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Stored = std::map<std::string, int>;

// Waiting for the text keeps later steps from running before the shop is there.
constexpr const char* kOpenShop = "tap-object \"Shop\"\nwait-text \"Unlock random\"\n";
constexpr const char* kBuy = "tap-text \"Unlock random\"\n";
constexpr const char* kShowEnvironments = "tap-object \"Environments Tab\"\n";

struct ShopWorld : StoreWorld {
  explicit ShopWorld(Stored stored = {}, bool creative = false) : StoreWorld(std::move(stored), creative) {
    Play(kOpenShop);
  }
};

// Looked up at each call, because showing the other tab changes what currentTab points to.
TabAbstract& Tab() { return *Scene().Find<ShopUIManager>()->currentTab; }
bool BuyButtonWorks() { return Scene().Find<PurchaseButtonController>()->buyButton->interactable; }

std::vector<int> Outlined(Color color) {
  std::vector<int> ids;
  for (const auto& button : Tab().allButtons) {
    if (button->OutlineColor() == color) ids.push_back(button->id);
  }
  return ids;
}

// Car 0 is left out because the shop unlocks it by itself. OwningCarsUpTo(4, 650) thus gives five
// owned cars and leaves 5 to 8 locked.
Stored OwningCarsUpTo(int last, int coins) {
  Stored stored{{"CoinCount", coins}};
  for (int id = 1; id <= last; ++id) stored[kCarKeys.Unlock(id)] = 1;
  return stored;
}

TEST(Shop, ANewPlayerOwnsTheFirstItemOfEachTabAndCanBuyNothing) {
  ShopWorld world;
  EXPECT_EQ(Tab().lockButtons.size(), 8u);
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(0));
  EXPECT_EQ(Prefs().GetInt("UnlockCar0"), 1);
  // The first scenery is unlocked only when its tab is shown, so nothing is stored for it yet.
  EXPECT_FALSE(Prefs().Has("UnlockEnv0"));
  EXPECT_TRUE(ui::IsTextVisible("500"));
  EXPECT_FALSE(BuyButtonWorks());

  world.Play(kShowEnvironments);
  EXPECT_EQ(Tab().lockButtons.size(), 5u);
  EXPECT_EQ(Prefs().GetInt("UnlockEnv0"), 1);
  EXPECT_TRUE(ui::IsTextVisible("750"));
  EXPECT_FALSE(ui::IsTextVisible("Taxi"));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Shop, TheScanLightsEachLockedItemForHalfASecondAndUnlocksTheLast) {
  ShopWorld world(OwningCarsUpTo(4, 650));
  world.Play(kBuy);
  // The price of 500 is taken at once, before the scan has shown anything.
  EXPECT_EQ(CoinManager::GetCoin(), 150);

  std::vector<int> lit;
  // This moves the samples into the middle of the half-second steps: they fall at 0.2, 0.7, 1.2
  // and 1.7 seconds. The last wait ends at 2.2, just after the four steps are over.
  world.Run(0.2);
  for (int step = 0; step < 4; ++step) {
    ASSERT_EQ(Outlined(Tab().scanColor).size(), 1u) << step;
    lit.push_back(Outlined(Tab().scanColor).front());
    EXPECT_EQ(Tab().lockButtons.size(), 4u) << "the winner must stay a surprise";
    EXPECT_FALSE(ui::TapPointOfText("Environments")) << "the overlay is down";
    world.Run(0.5);
  }

  EXPECT_THAT(lit, testing::UnorderedElementsAre(5, 6, 7, 8));
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(lit.back()));
  // Red marks items that are owned but not chosen. Car 0 was the chosen one until the purchase and
  // now joins them.
  EXPECT_THAT(Outlined(ui::kRed), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(Tab().lockButtons.size(), 3u);
  EXPECT_EQ(Prefs().GetInt("CarID"), lit.back());
  EXPECT_TRUE(ui::TapPointOfText("Environments"));
  EXPECT_FALSE(BuyButtonWorks());
}

TEST(Shop, EveryLockedItemCanWin) {
  ShopWorld world;
  std::set<int> winners;
  for (int draw = 0; draw < 200; ++draw) {
    // A copy is shuffled, and nothing is bought, so all eight items stay locked for every draw.
    // The last one in the shuffled list is the winner.
    TabAbstract::Buttons locked = Tab().lockButtons;
    winners.insert(Tab().ShuffleList(locked).back()->id);
  }
  EXPECT_THAT(winners, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Shop, QuittingDuringTheScanKeepsWhatWasPaidFor) {
  ShopWorld world(OwningCarsUpTo(4, 650));
  world.Play(kBuy);
  // The purchase has already shuffled the locked items, so the winner is known here although the
  // scan is still running.
  const int winner = Tab().lockButtons.back()->id;

  world.Relaunch();
  EXPECT_EQ(CoinManager::GetCoin(), 150);
  EXPECT_EQ(DataAssets::CarObject::Get().CurrentSkin, &DataAssets::CarObject::Get().allSkins[winner]);
  world.Play(kOpenShop);
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(winner));
  EXPECT_EQ(Tab().lockButtons.size(), 3u);
}

TEST(Shop, TheSpaceBarBuysOnlyWhatTheButtonWould) {
  ShopWorld world(Stored{{"CoinCount", 1499}});
  // Eight locked cars make a scan of 4 seconds, so the second press after one second falls into it
  // and must not cost another 500.
  world.Play("key Space\nwait 1\nkey Space\nwait 4");
  EXPECT_EQ(CoinManager::GetCoin(), 999) << "bought again during the scan";
  // The first press here lowers 999 to 499 and its scan of seven cars takes 3.5 seconds. The
  // second comes after the scan and is refused for lack of coins alone.
  world.Play("key Space\nwait 4\nkey Space\nwait 4");
  EXPECT_EQ(CoinManager::GetCoin(), 499) << "bought without the coins";
  EXPECT_EQ(Tab().unlockButtons.size(), 3u);
}

TEST(Shop, ASoldOutTabTakesNoCoinsWhileTheOtherStillSells) {
  ShopWorld world(OwningCarsUpTo(8, 750));
  // There are coins enough for a car, so the button is off only because none is left to sell. The
  // same 750 exactly pays for a scenery.
  EXPECT_FALSE(BuyButtonWorks());
  world.Play("key Space");
  EXPECT_EQ(CoinManager::GetCoin(), 750);
  world.Play(kShowEnvironments);
  EXPECT_TRUE(BuyButtonWorks());
}

TEST(Shop, OnlyAnOwnedItemCanBeChosen) {
  ShopWorld world(OwningCarsUpTo(2, 0));
  // Pickup is car 2 and owned, Racer is still locked. The second tap must therefore leave the
  // choice, its outline and both stored ids alone.
  world.Play("tap-object \"Pickup\"\ntap-object \"Racer\"");
  EXPECT_EQ(Prefs().GetInt("CarID"), 2);
  EXPECT_EQ(Prefs().GetInt("CurrentIDCar"), 2);
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(2));
  EXPECT_THAT(Outlined(ui::kRed), ElementsAre(0, 1));

  Tab().FreezeButtons(true);
  world.Play("tap-object \"Taxi\"");
  EXPECT_EQ(Prefs().GetInt("CarID"), 2);
  Tab().FreezeButtons(false);
  world.Play("tap-object \"Taxi\"\ntap-object \"Racer\"");
  EXPECT_EQ(Prefs().GetInt("CarID"), 1);
}

TEST(Shop, AStoredChoiceOutOfRangeFallsBackToTheFirstItem) {
  // The car ids run from 0 to 8, so 9 is just past the end, and -1 lies before the start of the
  // sceneries.
  ShopWorld world(Stored{{"CurrentIDCar", 9}, {"CurrentIDEnv", -1}});
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(0));
  world.Play(kShowEnvironments);
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(0));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Shop, TheCreativeBuildUnlocksEverything) {
  ShopWorld world({}, true);
  EXPECT_TRUE(Tab().AllButtonUnlock());
  world.Play(kShowEnvironments);
  EXPECT_TRUE(Tab().AllButtonUnlock());
  EXPECT_THAT(Outlined(Tab().currentColor), ElementsAre(0));
}

TEST(Shop, AnAdPaysOnceAndOnlyWhenWatchedToItsEnd) {
  ShopWorld world(Stored{{"CoinCount", 350}});
  // The ad is closed after one second, before its end, so the 350 coins stay as they were.
  world.Play("wait 5\ntap-text \"Free coins\"\nwait 1\ntap-object \"TestAdClose\"\nwait 5");
  EXPECT_EQ(CoinManager::GetCoin(), 350);
  EXPECT_FALSE(BuyButtonWorks());

  // With no-fill set, the ad that is already loaded still plays and pays 150, which makes exactly
  // the 500 a car costs. The next tap finds no ad, so it shows a message to confirm and pays
  // nothing.
  world.Play("ad-network no-fill\ntap-text \"Free coins\"\nwatch-ad\nwait 5");
  EXPECT_EQ(CoinManager::GetCoin(), 500);
  EXPECT_TRUE(BuyButtonWorks());

  world.Play("tap-text \"Free coins\"\ntap-text \"OK\"\nwait 2");
  EXPECT_EQ(CoinManager::GetCoin(), 500);
  EXPECT_TRUE(ui::TapPointOfText("Free coins"));
}

TEST(Shop, LeavesForTheLevelBehindItsLoadingPanel) {
  ShopWorld world;
  world.Run(TapHold::kSeconds);
  const Vec2 point = ui::TapPointOf(*Scene().FindByName("ReturnButton")).value();
  // The events are pushed directly so that RunUntil sees the frames right after the release and
  // can count those with the loading text. A script with waits could run past them.
  Input().Push({.kind = InputEvent::Kind::Press, .position = point});
  Input().Push({.kind = InputEvent::Kind::Release, .position = point});
  int loadingFrames = 0;
  ASSERT_TRUE(world.RunUntil([&] {
    loadingFrames += ui::IsTextVisible("Loading...");
    return !Scene().Find<ShopUIManager>();
  }));
  EXPECT_GE(loadingFrames, 1);
  world.Play("wait-text \"Level 3\"");
}

TEST(Shop, WhatWasBoughtIsSeenInTheNextLevel) {
  test::SdkWorld world({.compose = ComposeTowPuzzle});
  world.Play(ReadFile(test::TestData("scripts/shop_purchase.script")).value());

  const int car = Prefs().GetInt("CarID"), scenery = Prefs().GetInt("EnvID");
  // Nine payments of 150 make 1350, and a car for 500 and a scenery for 750 leave 100.
  EXPECT_EQ(CoinManager::GetCoin(), 9 * 150 - 500 - 750);
  // The winners are random, so the test can only require that each differs from the free first
  // item.
  EXPECT_NE(car, 0);
  EXPECT_NE(scenery, 0);
  const auto& cars = DataAssets::CarObject::Get();
  const auto& environments = DataAssets::EnvironmentObject::Get();
  EXPECT_EQ(cars.CurrentSkin, &cars.allSkins[car]);
  EXPECT_EQ(environments.CurrentEnvironment, &environments.allEnvironment[scenery]);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

}  // namespace
}  // namespace kesto::tow
