/*
 * Plays the example game's shop through scripted taps and checks the coins, unlocked items, tile
 * marks, stored values and analytics events that result. Open brings the balance to a set amount,
 * unlocks some Common items and taps into the shop; the tests then drive the world with Play, Run
 * or RunUntil and read the outcome through Economics() and Shop(). An EventRecorder hears only
 * what follows its creation, so it is made after the setup. Restart brings the state back from
 * storage, which tells what was saved from what was merely held in memory.
 */
#include "engine/render/view.h"
#include "engine/storage/preferences.h"
#include "example/economy/save/kesto_shop_saver.h"
#include "example/economy/screens/kesto_shop_screen.h"
#include "example/example_world.h"
#include "support/log_guard.h"

namespace kesto::example {
namespace {

using namespace test;
using enum ItemRarity;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Looked up anew on each call, so no reference outlives a Restart. Inactive objects count because
// StaysHiddenWithoutItems asks about a screen that is not shown.
KestoShopScreen& Shop() { return *Scene().Find<KestoShopScreen>(Search::IncludeInactive); }
// Needs an item in use: before the first unlock GetSelectedItem is null.
std::string InUse() { return Economics().GetSelectedItem()->ItemName; }

// The member pointer picks the mark to look for, selectedImage or usedImage. Only the mark's own
// active flag is read, so tiles on a hidden page or in a closed shop count too.
std::vector<std::string> TilesMarked(Ref<ui::Image> KestoShopItem::*mark) {
  std::vector<std::string> names;
  for (const KestoShopItem* tile : Scene().FindAll<KestoShopItem>(Search::IncludeInactive)) {
    if ((tile->*mark)->Object().IsActiveSelf()) names.push_back(tile->ItemName());
  }
  return names;
}

class AddOnShop : public testing::Test {
 protected:
  // With the Common items from id 0 up unlocked; there are eight.
  void Open(int coins, int unlocked = 0) {
    // Adds the difference, so the balance ends at exactly `coins`. A new game holds 100, so
    // Open(749) adds 649 and Open(100) adds nothing.
    Economics().AddCoins(coins - Coins());
    // An unlock also puts its item in use, so the highest id unlocked here ends up selected.
    for (int id = 0; id < unlocked; ++id) Economics().UnlockItemById(id, Common);
    world.Play("tap-object ShopButton\nwait 0.1");
  }

  ExampleWorld world;
};

TEST_F(AddOnShop, AnAdPaysForTheMissingCoinsOnlyWhenItRewards) {
  // One coin short of the Common price of 750.
  Open(749);
  EXPECT_FALSE(Shop().buyButton->interactable);
  world.Play("tap-object RewardedButton\ntap-object TestAdClose\nwait 1");
  EXPECT_EQ(State(), GameState::MainMenu);
  // A rewarded ad shown under another name is watched to its end and must not pay the shop's
  // reward. Once the loaded ads expire, the button starts no ad, so the state stays MainMenu.
  Ads().ShowRewardedAd("Other", false);
  world.Play("watch-ad\nwait 1\nad-network expire\ntap-object RewardedButton");
  EXPECT_EQ(State(), GameState::MainMenu);
  EXPECT_EQ(Coins(), 749);

  world.Play("wait 1\ntap-object RewardedButton");
  EXPECT_EQ(State(), GameState::AdBreak);
  world.Play("watch-ad");
  EXPECT_EQ(State(), GameState::MainMenu);
  // The reward is 500: 749 + 500 = 1249, enough for a Common item at 750 but not for a Rare one at
  // 2000.
  EXPECT_EQ(Coins(), 1249);
  EXPECT_TRUE(Shop().buyButton->interactable);
  world.Play("tap-text Rare\nwait-text 2000");
  EXPECT_FALSE(Shop().buyButton->interactable);
}

TEST_F(AddOnShop, TheHighlightTravelsSixTimesAndTheUnlockLandsElsewhere) {
  // Six of the eight Common items are taken, so only ids 6 and 7 are left to draw.
  Open(2000, 6);
  EventRecorder events({GameEventType::OnExternalEventCallback});
  world.Play("tap-object BuyButton");
  EXPECT_EQ(Coins(), 1250);
  // Neither closing nor changing the category is possible while the highlight travels.
  EXPECT_FALSE(Shop().closeButton->interactable || Shop().itemCategories[Rare].toggle->interactable);

  std::vector<std::string> trail;
  // The condition doubles as a recorder: it notes the marked tile whenever it changes, until the
  // close button works again. The at(0) demands that some tile is marked at every check. Seven
  // entries are the first mark and six moves.
  ASSERT_TRUE(world.RunUntil([&] {
    const std::string marked = TilesMarked(&KestoShopItem::selectedImage).at(0);
    if (trail.empty() || trail.back() != marked) trail.push_back(marked);
    return Shop().closeButton->interactable;
  }));
  EXPECT_THAT(trail, SizeIs(7));
  const EconomicsItemData& won = *Economics().GetSelectedItem();
  const std::string item =
      fmt::format("source,Shop,item_id,{},item_name,{},category,Common", won.ItemId, trail.back());
  EXPECT_THAT(events.Take(), ElementsAre(AddOnEvent("GEM_Item_Selected," + item),
                                         AddOnEvent("GEM_Item_Unlocked," + item + ",cost,750")));
  EXPECT_EQ(Shop().itemCategories[Common].page->scrollSnap->CurrentPage(), 1);

  // One locked item remains, so there is nothing to travel between and InUse() changes right after
  // the tap. It is trail[5], the highlight's last stop before the winner.
  world.Play("tap-object BuyButton");
  EXPECT_EQ(InUse(), trail[5]) << "the last one is unlocked at once";
  // The balance is now 1250 - 750 + 1000 = 1500, which covers the price; the button is off because
  // no Common item is left.
  Economics().AddCoins(1000);
  EXPECT_FALSE(Shop().buyButton->interactable);
}

TEST_F(AddOnShop, APauseACloseOrAQuitCompletesWhatWasPaidFor) {
  // Coins for exactly three draws, each cut short in another way: by a pause, by closing the
  // screen and by a restart.
  Open(3 * 750);
  world.Play("tap-object BuyButton\npause");
  // Reads the save itself, as the item must be stored by the time the pause is over with, not only
  // held in memory.
  EXPECT_THAT(KestoShopSaver::LoadUnlockedShopItems()->UnlockedShopItems[Common], SizeIs(1));
  world.Play("resume\nwait 2\ntap-object BuyButton");
  Economics().CloseActiveScreen();
  world.Play("wait 2\ntap-object ShopButton\ntap-object BuyButton");
  world.Restart();
  EXPECT_THAT(Economics().GetUnlockedItems(), SizeIs(3));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(AddOnShop, ThePriceIsStoredOnlyWithItsItem) {
  // Reads the stored amount directly, since Coins() already has the price taken off during the
  // draw.
  const auto storedCoins = [] { return Prefs().GetInt("kesto-game-economics-module-coin-amount"); };
  Open(800);
  world.Play("tap-object BuyButton\nwait 0.5");
  Economics().AddCoins(5);
  // In hand 800 - 750 + 5 = 55, but stored 800 + 5 = 805: until the item is stored, a save must
  // still include its price.
  EXPECT_EQ(Coins(), 55);
  EXPECT_EQ(storedCoins(), 805);
  world.Run(2);
  EXPECT_THAT(Economics().GetUnlockedItems(), SizeIs(1));
  EXPECT_EQ(storedCoins(), 55);
}

TEST_F(AddOnShop, AnUnlockThatCannotBeStoredIsNotPaidFor) {
  test::AllowErrors("The shop items were not loaded");
  test::AllowErrors("The shop items were not saved");
  // A folder where the file should be: every write of it fails, as on a full disk.
  const std::filesystem::path file = world.DataDir() / KestoShopSaver::UnlockedItemsStorageKey;
  std::filesystem::create_directory(file);
  Open(800);
  world.Play("tap-object BuyButton\nwait 2");
  // The price was taken at the tap and comes back when the save fails.
  EXPECT_EQ(Coins(), 800);
  EXPECT_GE(world.LogCount("were not saved", LogType::Error), 1);
  EXPECT_THAT(Economics().GetUnlockedItems(), IsEmpty()) << "nor is it had for nothing until the next start";

  std::filesystem::remove(file);
  world.Restart();
  EXPECT_THAT(Economics().GetUnlockedItems(), IsEmpty());
  EXPECT_EQ(Coins(), 800);
}

TEST_F(AddOnShop, WithNothingLeftToDrawItKeepsTheCoins) {
  Open(750, 6);
  world.Play("tap-object BuyButton");
  // Unlocks everything while the draw is still running, so it ends with no item to give and must
  // return the 750.
  for (const EconomicsItemData* item : Economics().GetLockedItems())
    Economics().UnlockItemById(item->ItemId, item->ItemRarity);
  world.Run(2);
  EXPECT_EQ(Coins(), 750);
  // With nothing locked the lowest price is the largest int, not 0, which any balance would meet.
  EXPECT_EQ(Economics().MinMoneyRequiredToBuyItem(), INT32_MAX);
  EXPECT_EQ(Economics().UnlockRandomItem(), nullptr);

  Economics().ClearAllEconomicItems();
  world.Play("tap-text Rare\ntap-text Common\ntap-object BuyButton\nwait 2");
  EXPECT_EQ(Coins(), 750);
  EXPECT_EQ(world.LogCount("left to unlock", LogType::Warning), 3);
}

TEST_F(AddOnShop, TheGameCanUnlockAndUseItems) {
  test::AllowErrors("Item is locked, please first unlock it to use it");
  test::AllowErrors("There is no ");
  EventRecorder events({GameEventType::OnExternalEventCallback});
  EXPECT_EQ(Economics().GetSelectedItem(), nullptr);
  // Four calls that fail with one error each: a locked item, an unknown id for use, an unknown id
  // for unlocking and a name not found among the Rare items. None may send an event.
  Economics().UseItemById(1, Rare);
  Economics().UseItemById(9, Rare);
  EXPECT_EQ(Economics().UnlockItemById(9, Epic), nullptr);
  EXPECT_EQ(Economics().UnlockItemByName("Common Axe", Rare), nullptr);
  EXPECT_THAT(world.Errors(), SizeIs(4));
  EXPECT_THAT(events.Take(), IsEmpty());

  Economics().UnlockItemById(0, Epic);
  // Drops the events of the Epic unlock, so the list below starts with the Rare one.
  events.Take();
  EXPECT_EQ(Economics().UnlockItemByName("Rare Sword2", Rare), Economics().GetItemById(2, Rare));
  Economics().UseItemById(0, Epic);
  // An unlock reports the selection before the unlock itself, and that selection carries the
  // source Shop even when the game's code asked for it.
  EXPECT_THAT(
      events.Take(),
      ElementsAre(
          AddOnEvent("GEM_Item_Selected,source,Shop,item_id,2,item_name,Rare Sword2,category,Rare"),
          AddOnEvent(
              "GEM_Item_Unlocked,source,External,item_id,2,item_name,Rare Sword2,category,Rare,cost,2000"),
          AddOnEvent("GEM_Item_Selected,source,External,item_id,0,item_name,Golden Axe,category,Epic")));
  EXPECT_THAT(TilesMarked(&KestoShopItem::usedImage), ElementsAre("Golden Axe"));
  // The event names a cost of 2000, yet an unlock by code charges nothing.
  EXPECT_EQ(Coins(), 100);
}

TEST_F(AddOnShop, AfterARestartItOpensOnTheItemInUseAndTheOthersCanBeTapped) {
  Economics().UnlockItemByName("Cleaver", Common);
  Economics().UnlockItemByName("Twin Axe", Common);
  world.Restart();
  world.RunUntilMenu();
  EXPECT_EQ(InUse(), "Twin Axe");
  Open(100);
  EXPECT_EQ(Shop().itemCategories[Common].page->scrollSnap->CurrentPage(), 1);

  EventRecorder events({GameEventType::OnExternalEventCallback});
  // Drags back to the first page. The locked Hand Saw sends nothing, the first tap on Cleaver
  // selects it, and the second changes nothing, so one event remains.
  world.Play("drag 0.2 0.6 0.8 0.6\nwait 1\ntap-object \"Hand Saw\"\ntap-object Cleaver\ntap-object Cleaver");
  EXPECT_THAT(
      events.Take(),
      ElementsAre(AddOnEvent("GEM_Item_Selected,source,Shop,item_id,2,item_name,Cleaver,category,Common")));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST_F(AddOnShop, TheFirstUnlockOfAPageReleasesTheItemInUseOnAnother) {
  Open(2000, 1);
  const std::string common = Economics().GetItemById(0, Common)->ItemName;
  world.Play("tap-text Rare\nwait-text 2000\ntap-object BuyButton");
  ASSERT_TRUE(world.RunUntil([] { return Shop().closeButton->interactable; }));
  const std::string rare = InUse();
  // One used mark over all the pages: the Rare unlock must clear the one on the Common page.
  EXPECT_THAT(TilesMarked(&KestoShopItem::usedImage), ElementsAre(rare));

  world.Play(fmt::format("tap-text Common\nwait 1\ntap-object \"{}\"", common));
  EXPECT_EQ(InUse(), common);
  EXPECT_THAT(TilesMarked(&KestoShopItem::usedImage), ElementsAre(common));
}

TEST_F(AddOnShop, EveryItemHasItsArtAndThePreviewSurvivesClosing) {
  Open(100);
  for (const EconomicsItemData& item : Economics().GetAllItems()) {
    SCOPED_TRACE(item.ItemName);
    Economics().UnlockItemById(item.ItemId, item.ItemRarity);
    world.Play("tap-object CloseShop\ntap-object ShopButton");
    EXPECT_TRUE(ui::FindPicture(item.ItemSprite));
    EXPECT_TRUE(Scene().FindByName("Hand")->FindChild(item.ItemName));
    // An item shows either as a model before the economy's camera or as a flat image, never both.
    EXPECT_EQ(Economics().GameEconomicsCamera().Look().items.size(), item.Enable3DPreview ? 1 : 0);
    EXPECT_NE(Shop().preview.itemPreviewImage->Object().IsActive(), item.Enable3DPreview);
  }
}

TEST_F(AddOnShop, CopesWithASaveWhoseItemsHaveLeftTheCatalogue) {
  AllowErrors("There is no Epic item \"1\"");
  Economics().UnlockItemById(1, Rare);
  Economics().UnlockItemById(1, Epic);
  // Turns the Epic items 0 to 2 into Rare ones with ids 4 to 6, so the saved Epic item 1, which
  // was in use, no longer exists after the restart.
  for (int id = 0; id < 3; ++id) {
    world.Config().assetPatches[fmt::format("KestoGameEconomics/ItemData/epic_{}", id)] =
        Json{{"ItemRarity", "Rare"}, {"ItemId", 4 + id}}.dump();
  }
  world.Restart();
  world.RunUntilMenu();
  Open(100);
  EXPECT_TRUE(world.Logged("There is no Epic item \"1\"", LogType::Error));
  EXPECT_FALSE(ui::IsTextVisible("Epic"));
  // With the item in use gone, the shop falls back to the Common page and its price.
  EXPECT_TRUE(ui::IsTextVisible("750"));
  EXPECT_THAT(Economics().GetUnlockedItems(), ElementsAre(Economics().GetItemById(1, Rare)));
}

TEST_F(AddOnShop, StaysHiddenWithoutItems) {
  test::AllowErrors("There no shop items created");
  // Empties the live catalogue in place, through the reference that GetAllItems returns.
  Economics().GetAllItems().clear();
  EventRecorder events({GameEventType::OnExternalEventCallback});
  Economics().ShowShopScreen();
  EXPECT_FALSE(Shop().Object().IsActive());
  EXPECT_THAT(world.Errors(), ElementsAre("[Kesto Game Economics] There no shop items created"));
  // The opening is reported even though the screen stays hidden.
  EXPECT_THAT(events.Take(), ElementsAre(AddOnEvent("GEM_Shop_Screen_Opened")));
}

}  // namespace
}  // namespace kesto::example
