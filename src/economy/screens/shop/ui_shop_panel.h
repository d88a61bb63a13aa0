#pragma once

#include <string>
#include <vector>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "core/modules/game_mod_module.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace kesto {

// The shop: a tab for each category that has offers, pages of tiles, a preview with a purchase button, and a
// rewarded ad for a fixed reward. For testers, the key B adds 1000 of currency 1 while it is open.
class UIShopPanel final : public Behaviour {
 public:
  bool showPreviewForLockedItems = true;
  bool showIconsForTabs = false;
  int itemPerPage = 1;
  // Each of these two templates has a toggle on its root, and each container a toggle group.
  std::string tabEntryTemplate, offerItemTemplate;
  Ref<SceneObject> tabHeaderContainer, offerContainer;
  Ref<ui::Image> selectedItemImage, selectedItemCostIcon;
  Ref<ui::Label> selectedItemCostText;
  Ref<ui::Button> purchaseButton;
  Ref<ui::Image> purchasedImage;
  Ref<ui::Button> rewardedAdButton;
  Ref<ui::Rect> shopContentPanel, backButtonTransform, itemPodium;
  // What the ad pays: a reward entry of the catalogue, and how much of it.
  int adRewardID = 0, rewardAmount = 0;
  Ref<ui::Image> rewardItemIcon;
  Ref<ui::Label> rewardItemAmount;
  std::string pageIndicatorTemplate;
  Ref<SceneObject> pageIndicatorContainer;

  // Builds the tabs, once. From then on OnShopButtonClicked opens the shop.
  void InitializeShopPanel();
  void OpenShop(const EventData& eventData);
  // It counts bundles too, although they get no tile.
  int PageCount() const;
  void ChangeToTab(int tabIndex);
  void OnNextPageClicked() { TurnPages(1); }
  void OnPreviousPageClicked() { TurnPages(-1); }
  void OnPurchaseButtonClicked();
  void OnRewardedAdButtonClicked();
  void ShowOffer(ContentItemPtr offer);

 private:
  struct Tab {
    int categoryId;
    Ref<ui::Toggle> toggle;
    ContentItemList offers;
  };

  void OnUpdate() override;
  void AddToTab(const ContentItemPtr& offer);
  Tab& AddTab(const KestoContentItem& category);
  void BuildSelectedTab();
  void BuildPageDots();
  ui::Toggle& AddTile(const ContentItemPtr& offer, bool onThisPage);
  void TurnPages(int step);
  void LayOut();
  void RefreshPreview();

  std::vector<Tab> _tabs;
  int _selectedTabIndex = 0, _currentPageIndex = 0;
  ContentItemPtr _selectedOffer;
  RewardedAdWatch _ad;
  bool _initialized = false;
};

}  // namespace kesto
