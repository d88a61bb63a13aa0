/*
 * Plays the shop panel and the daily spin screen the way a player does, with scripted taps, and
 * then compares the screen with the balance, the inventory and the log. OpenShop places and
 * configures a panel before opening it, and OffersOnPage and Tile look up the tiles it has made.
 * The shop tests cover paging, buying, equipping, a broken offer and rewards for adverts. The spin
 * test checks that the wheel stops at the payout that was drawn.
 */
#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "core/modules/ui_module.h"
#include "economy/economy_world.h"
#include "economy/screens/shop/ui_shop_entries.h"
#include "economy/screens/shop/ui_shop_panel.h"
#include "economy/screens/spin/ui_daily_spin_screen.h"
#include "engine/ui/hit_test.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;

bool Shown(const Behaviour& part) { return part.Object().IsActive(); }

UIShopPanel& OpenShop(
    ScreenWorld& world, const std::function<void(UIShopPanel&)>& configure = [](auto&) {}) {
  auto& shop = world.Place<UIShopPanel>(UITemplates::kShopPanel);
  shop.adRewardID = kCoinReward;
  shop.rewardAmount = 60;
  // Fields must be set before the panel is initialized, since tabs, pages and tiles are built from
  // them; the event then opens the finished shop.
  configure(shop);
  shop.InitializeShopPanel();
  Sdk().UIManager().DispatchUIEvent(UIEventType::OnShopButtonClicked, {});
  return shop;
}

std::vector<int> OffersOnPage() {
  std::vector<int> ids;
  for (const UIShopOfferItem* tile : Scene().FindAll<UIShopOfferItem>()) ids.push_back(tile->Offer()->ItemID);
  return ids;
}

UIShopOfferItem& Tile(const std::string& name) {
  // Both lookups are dereferenced unchecked, so the name must belong to a tile that exists.
  return *Scene().FindByName(name + " Offer")->Get<UIShopOfferItem>();
}

TEST(ShopPanel, PagesWrapAroundAndABundleCountsButGetsNoTile) {
  ScreenWorld world;
  UIShopPanel& shop = OpenShop(world, [](UIShopPanel& panel) { panel.itemPerPage = 2; });
  // Back from the first page leads to the last. Two steps forward then pass the first page and end
  // on the second.
  world.Play("tap-object \"Previous Page\"");
  EXPECT_THAT(OffersOnPage(), ElementsAre(116, 117));
  world.Play("tap-object \"Next Page\"\ntap-object \"Next Page\"");
  EXPECT_THAT(OffersOnPage(), ElementsAre(112, 113));
  EXPECT_EQ(shop.pageIndicatorContainer->Children()[1]->Get<ui::Image>()->color, Color::Hex(0x595959));

  world.Play("tap-text \"Treats\"");
  EXPECT_THAT(OffersOnPage(), ElementsAre(120, 121));
  // With two to a page, four tiles alone would need two pages. The bundle makes five offers and so
  // a third page, yet the container holds four tiles.
  EXPECT_EQ(shop.pageIndicatorContainer->Children().size(), 3u);
  EXPECT_EQ(shop.offerContainer->Children().size(), 4u);
}

TEST(ShopPanel, BuyingEquipsAndUnlocksAndAnOwnedTileEquipsAgain) {
  ScreenWorld world;
  AddCoins(170);
  UIShopPanel& shop = OpenShop(world);
  world.Play("tap-object \"Top Hat Offer\"\ntap-object \"Buy\"");
  EXPECT_EQ(Balance(), 120) << "A locked tile cannot be chosen, so the cap was bought";
  EXPECT_TRUE(Shown(*shop.purchasedImage));
  EXPECT_FALSE(Shown(*shop.purchaseButton));
  // The purchase opens the locked tile at once, without the shop being reopened.
  EXPECT_TRUE(Tile("Top Hat").CanBeSelected());

  world.Play("tap-object \"Straw Hat Offer\"");
  // A tile can be chosen and still have its buy button disabled.
  EXPECT_FALSE(shop.purchaseButton->interactable);
  world.Play("tap-object \"Party Hat Offer\"\ntap-object \"Buy\"");
  EXPECT_TRUE(Inventory().GetItemByID(kPartyHat).active);
  // The cap is already owned, so a tap on its tile is enough to equip it and take the party hat
  // out of use.
  world.Play("tap-object \"Cap Offer\"");
  EXPECT_TRUE(Inventory().GetItemByID(kCap).active);
  EXPECT_FALSE(Inventory().GetItemByID(kPartyHat).active);
  EXPECT_TRUE(Shown(*Tile("Cap").itemInUseImage));
  EXPECT_FALSE(Shown(*Tile("Party Hat").itemInUseImage));
  world.Play("key B");
  EXPECT_EQ(Balance(), 1020);
}

TEST(ShopPanel, CanHideLockedOffersShowTabIconsAndDoWithoutABrokenOffer) {
  ScreenWorld world;
  // Done before the shop opens, because the category is looked up while the shop is built.
  Economy().GetOfferByID(111)->GetDetail<ShopCategoryDetail>()->CategoryId = 77;
  test::AllowErrors("has an unknown shop category");
  OpenShop(world, [](UIShopPanel& panel) {
    panel.showPreviewForLockedItems = false;
    panel.showIconsForTabs = true;
  });
  // One error, naming the broken offer; the checks below show that the other tiles were still
  // built.
  EXPECT_THAT(world.Errors(), ElementsAre(testing::HasSubstr("(111) Party Hat Offer")));
  EXPECT_FALSE(ui::IsTextVisible("Hats"));
  EXPECT_EQ(Scene().Find<UIShopTab>()->tabIcon->sprite.name, "goods/top-hat");
  EXPECT_TRUE(Shown(*Tile("Top Hat").lockIconNoPreview));
  // Without a preview a locked tile hides its price as well, while the open cap keeps it.
  EXPECT_FALSE(Shown(*Tile("Top Hat").costItemAmount));
  EXPECT_TRUE(Shown(*Tile("Cap").costItemAmount));
}

TEST(ShopPanel, PaysOnceForEachAdThatWasWatched) {
  ScreenWorld world(Json{{"showInterstitialInsteadOfRewarded", true}});
  UIShopPanel& shop = OpenShop(world);
  world.Play("tap-object \"Free Reward\"\nwatch-ad\nwait 1");
  EXPECT_EQ(Balance(), 60);
  // The cap is chosen on opening and costs 50, so the 60 coins must enable the button without
  // another tap.
  EXPECT_TRUE(shop.purchaseButton->interactable);

  // The ad is closed early and pays nothing. It also uses up the one that was loaded, and with no
  // fill the next attempt has to fall back to an interstitial.
  world.Play("ad-network \"no-fill\"\ntap-object \"Free Reward\"\ntap-object \"TestAdClose\"\nwait 0.2");
  EXPECT_EQ(Balance(), 60);
  world.Play("tap-object \"Free Reward\"\nwatch-ad");
  world.Step(2);
  EXPECT_TRUE(world.Logged("Showing Interstitial instead of Rewarded Ad"));
  EXPECT_EQ(Balance(), 120);
}

// The slice whose prize stands highest on the screen.
std::string PayoutUnderThePointer() {
  const auto height = [](const UIDailySpinPiePart* slice) {
    return slice->drawResultPrizeEntry->prizeIcon->Frame().ScreenCenter().y;
  };
  // Screen y grows downwards, so the smallest value is the highest prize.
  return std::ranges::min(Scene().FindAll<UIDailySpinPiePart>(), {}, height)->PayoutName();
}

TEST(DailySpin, EverySpinStopsAtTheSliceThatWasDrawnAndGrantsNothing) {
  ScreenWorld world;
  auto& screen = world.Place<UIDailySpinScreen>(UITemplates::kDailySpinScreen);
  // Set while the screen is inactive, since activating it fills the wheel from this context.
  screen.payoutContext = "Daily Spin";
  screen.Object().SetActive(true);
  EXPECT_TRUE(ui::IsTextVisible("500"));

  const std::vector<std::string>& names = Economy().GetPayoutSpecification("Daily Spin")->IncludedPayoutItems;
  for (int spin = 0; spin < 4; ++spin) {
    // Cleared so that the counts below cover this spin alone.
    world.ClearLog();
    // The second tap comes while the wheel turns and must not draw again, or a name would be
    // logged a second time.
    world.Play("tap-text \"Spin\"\nwait 0.5\ntap-text \"Spin\"");
    ASSERT_TRUE(world.RunUntil([&] { return !screen.IsSpinning(); }));
    for (const std::string& name : names)
      EXPECT_EQ(world.LogCount(name), name == PayoutUnderThePointer() ? 1 : 0) << name;
    // Closing and reopening prepares the screen for the next spin.
    screen.Object().SetActive(false);
    screen.Object().SetActive(true);
  }
  EXPECT_EQ(Balance(), 0);

  screen.payoutContext = "Unknown";
  // With no such context there is nothing to draw, so the wheel must not start turning.
  screen.StartSpin();
  EXPECT_FALSE(screen.IsSpinning());
}

}  // namespace
}  // namespace kesto::test
