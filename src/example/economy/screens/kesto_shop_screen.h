#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "engine/render/camera.h"
#include "example/economy/interfaces.h"
#include "example/economy/screens/item_category_page.h"
#include "example/economy/screens/item_preview.h"

namespace kesto::example {

// Sells a random locked item of the rarity on show, gives coins for a rewarded ad, and lets the player pick
// the item in use. KestoShopSaver keeps the unlocks and that choice. Its template must be inactive.
class KestoShopScreen final : public IKestoShopScreen {
 public:
  using ItemRarity = example::ItemRarity;
  using AnalyticsSource = example::AnalyticsSource;

  static constexpr PerRarity<int> kPrices{{750, 2000, 9000}};
  static constexpr int kRewardedCoins = 500;

  struct Category {
    Ref<ui::Toggle> toggle;  // Its tab, which shows the page.
    Ref<ItemCategoryPage> page;
    ui::Sprite previewSprite;  // For as long as no item is in use.
  };

  // Set by the template.
  float waitingTime = 0.2f;   // Seconds between two highlights of a random unlock.
  int itemCountToTravel = 6;  // Highlights before it lands.
  Ref<Camera> PreviewCamera;
  ItemPreview preview;
  PerRarity<Category> itemCategories;
  std::vector<Ref<ui::Button>> buttons;  // Unusable during a random unlock.
  Ref<ui::Button> buyButton, closeButton;
  Ref<ui::Label> buyButtonPriceText, rewardedButtonPriceText;

  void Init() override;
  void Setup() override;
  void OnRewardedButtonClicked() override;
  void CloseScreen() override;

  // The price of the cheapest rarity that has a locked item; the largest int when none has.
  int MinMoneyRequiredToBuyItem() const;
  // Null, with a warning, while no item is in use.
  const EconomicsItemData* GetSelectedItem() const;
  // An item that does not exist is an error line, and null.
  const EconomicsItemData* GetItemById(int itemId, ItemRarity itemRarity) const;
  const EconomicsItemData* GetItemByName(std::string_view itemName, ItemRarity itemRarity) const;
  // Refuses a locked item.
  void UseItemById(int itemId, ItemRarity itemRarity);
  // These cost nothing, and put the item in use.
  const EconomicsItemData* UnlockItemById(int itemId, ItemRarity itemRarity);
  const EconomicsItemData* UnlockItemByName(std::string_view itemName, ItemRarity itemRarity);
  // Null, with a warning, when the rarity it picks has nothing left.
  const EconomicsItemData* UnlockRandomItem();

 private:
  void OnEnable() override;
  void OnStart() override;
  // The coins are gone from the first highlight on, so each of these completes a random unlock.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { FinishPurchase(); }

  void BuildCategory(ItemRarity rarity);
  void LoadSave();
  void OpenTab(ItemRarity rarity);
  void OnTabChanged(ItemRarity rarity, bool on);
  void RefreshBuyButton();
  void SetUsable(bool usable);
  KestoShopItem* FindTile(int itemId, ItemRarity rarity) const;

  void MakeSelectable(KestoShopItem& tile);
  void Select(KestoShopItem& tile);
  void Use(KestoShopItem& tile, AnalyticsSource source);
  // False when the unlock could not be stored. A bought item then stays locked, as its price goes back; one
  // given for nothing is unlocked for this run only.
  bool Unlock(KestoShopItem& tile, AnalyticsSource source);

  void BuyRandomItem();
  Routine TravelThenUnlock();
  void FinishPurchase();
  std::vector<KestoShopItem*> EligibleTiles(ItemRarity rarity) const;
  KestoShopItem* Draw(ItemRarity rarity);

  void EndAdBreak();

  PerRarity<std::vector<int>> _unlockedShopItems;
  PerRarity<std::vector<Ref<KestoShopItem>>> _tiles;
  Ref<KestoShopItem> _inUseItem, _previouslySelectedItem;
  ItemRarity _activePageRarity = ItemRarity::Common;
  std::optional<ItemRarity> _buyInProgress;  // What has been paid for.
  RewardedAdWatch _rewardedAd;
};

}  // namespace kesto::example
