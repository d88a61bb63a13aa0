/*
 * Sorts the economy's offers into tabs and rebuilds the page dots and tiles of the selected tab
 * when the shop opens, the tab or page changes, or a purchase succeeds. InitializeShopPanel has to
 * fill the tabs before there is anything to build. The rebuild picks a tile and hands its offer to
 * ShowOffer, which keeps it for the preview and the purchase button. The outcome of the rewarded
 * ad is polled each frame, and the reward is paid there, not in the ad's callbacks.
 */
#include "economy/screens/shop/ui_shop_panel.h"

#include <algorithm>

#include "core/content/content_item.h"
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_economics_module.h"
#include "core/modules/ui_module.h"
#include "core/util/scene_extensions.h"
#include "economy/economics/offer_details.h"
#include "economy/screens/screen_parts.h"
#include "economy/screens/shop/ui_shop_entries.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"

namespace kesto {
namespace {

constexpr Color kCurrentDot = Color::Hex(0x595959), kOtherDot = Color::Hex(0xA4A4A4);
constexpr int kTestCurrency = 1, kTestAmount = 1000;

IGameEconomicsManager& Economy() { return Sdk().GameEconomicsManager(); }

ui::Toggle& AddGroupedToggle(const std::string& templateName, SceneObject& container) {
  auto& toggle = RequirePart<ui::Toggle>(Scene().Instantiate(templateName, &container));
  toggle.JoinGroup(RequirePart<ui::ToggleGroup>(container));
  return toggle;
}

}  // namespace

void UIShopPanel::InitializeShopPanel() {
  // The flag is set before the work, so later calls, such as the one in OpenShop, neither
  // subscribe again nor add the offers twice.
  if (std::exchange(_initialized, true)) return;
  Sdk().UIManager().SubscribeUIEvent(UIEventType::OnShopButtonClicked, {this, &UIShopPanel::OpenShop});
  if (const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(adRewardID)) {
    ShowItemIcon(*rewardItemIcon, reward->RewardItemID);
  }
  rewardItemAmount->SetText(std::to_string(rewardAmount));
  _ad.onRewarded = [] { Log::Info("Shop Panel: reward acquired"); };
  _ad.onFinished = [] { Log::Info("Shop Panel: reward dismissed."); };

  KestoExtensions::DestroyAllChildrenImmediate(*tabHeaderContainer);
  for (const ContentItemPtr& offer : Economy().GetAllShopOffers()) AddToTab(offer);
}

void UIShopPanel::AddToTab(const ContentItemPtr& offer) {
  const ShopCategoryDetail* detail = RequireCategory(*offer);
  if (!detail) return;
  // Tabs arise in the order in which their categories first appear. Offers of categories 3, 5 and
  // 3 give tab 0 with two offers and tab 1 with one.
  if (const auto tab = std::ranges::find(_tabs, detail->CategoryId, &Tab::categoryId); tab != _tabs.end()) {
    return tab->offers.push_back(offer);
  }

  const ContentItemList categories = Economy().GetSettings().GetShopCategoryItems();
  const auto category = std::ranges::find(categories, detail->CategoryId, &KestoContentItem::ItemID);
  if (category == categories.end()) {
    return Log::Error("Shop Panel: The offer {} has an unknown shop category.", offer->ToString());
  }
  AddTab(**category).offers.push_back(offer);
}

UIShopPanel::Tab& UIShopPanel::AddTab(const KestoContentItem& category) {
  ui::Toggle& toggle = AddGroupedToggle(tabEntryTemplate, *tabHeaderContainer).Named(category.ItemName);
  auto& tab = RequirePart<UIShopTab>(toggle.Object());
  if (const auto* icon = category.GetDetail<IconDetail>(); showIconsForTabs && icon) {
    tab.SetIconSprite(icon->ItemIcon);
  } else {
    tab.SetTitle(category.ItemName);
  }
  // The size before the tab is added is its future position in _tabs, which ChangeToTab relies on.
  tab.TabIndex = static_cast<int>(_tabs.size());
  // The tab is not in _tabs yet, so a notification that reached ChangeToTab now would name an
  // index that does not exist.
  toggle.SetOnWithoutNotify(tab.TabIndex == _selectedTabIndex);
  // The reference holds only until the next tab is added, because the vector may then move its
  // elements.
  return _tabs.emplace_back(Tab{category.ItemID, toggle});
}

void UIShopPanel::OpenShop(const EventData&) {
  InitializeShopPanel();
  BuildSelectedTab();
  LayOut();
  Object().SetActive(true);
}

void UIShopPanel::LayOut() {
  backButtonTransform->SetAnchoredPosition({30, -30});
  shopContentPanel->SetAnchoredPosition({0, 0});
  itemPodium->SetAnchoredPosition({0, 295});
  if (auto* group = itemPodium->Object().Get<ui::CanvasGroup>()) group->alpha = 1;
  for (const Tab& tab : _tabs) ResetScale(*tab.toggle);
  for (const auto& image : {selectedItemImage, purchasedImage}) ResetScale(*image);
  for (const auto& button : {purchaseButton, rewardedAdButton}) ResetScale(*button);
}

int UIShopPanel::PageCount() const {
  if (_tabs.empty()) return 0;
  const int perPage = std::max(itemPerPage, 1);
  // Rounds up: 7 offers at 3 per page give (7 + 2) / 3 = 3 pages. An itemPerPage below 1 counts as
  // 1.
  return (static_cast<int>(_tabs[_selectedTabIndex].offers.size()) + perPage - 1) / perPage;
}

void UIShopPanel::ChangeToTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= std::ssize(_tabs)) {
    return Log::Error("Shop Panel: There is no tab {}.", tabIndex);
  }
  // The page goes back to the first only if the tab really changes. Choosing the current tab again
  // keeps the page.
  if (std::exchange(_selectedTabIndex, tabIndex) != tabIndex) _currentPageIndex = 0;
  _tabs[tabIndex].toggle->SetOnWithoutNotify(true);
  BuildSelectedTab();
}

void UIShopPanel::TurnPages(int step) {
  if (const int pages = PageCount(); pages > 0) {
    // Adding the page count keeps the sum from going negative. With 3 pages, a step back from page
    // 0 gives (0 - 1 + 3) % 3 = 2, and a step on from page 2 gives 6 % 3 = 0.
    _currentPageIndex = (_currentPageIndex + step + pages) % pages;
  }
  BuildSelectedTab();
}

void UIShopPanel::BuildPageDots() {
  KestoExtensions::DestroyAllChildrenImmediate(*pageIndicatorContainer);
  for (int page = 0; page < PageCount(); ++page) {
    SceneObject& dot = Scene().Instantiate(pageIndicatorTemplate, pageIndicatorContainer.Get());
    RequirePart<ui::Image>(dot).color = page == _currentPageIndex ? kCurrentDot : kOtherDot;
    Log::Info("{}", _currentPageIndex);
  }
}

void UIShopPanel::BuildSelectedTab() {
  BuildPageDots();
  KestoExtensions::DestroyAllChildrenImmediate(*offerContainer);
  if (_tabs.empty()) return;

  // ShowOffer is called directly as well, so the preview does not depend on the toggle's own
  // event.
  const auto select = [this](ui::Toggle& tile, const ContentItemPtr& offer) {
    tile.SetOn(true);
    ShowOffer(offer);
  };
  std::pair<ui::Toggle*, ContentItemPtr> firstUnlocked;
  bool anyInUse = false;
  for (int index = 0; const ContentItemPtr& offer : _tabs[_selectedTabIndex].offers) {
    const PackageDetail* package = RequirePackage(*offer);
    // Bundles are skipped before the index advances, so they leave no gap among the tiles.
    if (!package || package->Items.size() > 1) continue;
    // Every tile of the tab is made, and those of other pages are only inactive, so an item in use
    // can be selected wherever it is. With 2 per page, tiles 0 to 4 fall on pages 0, 0, 1, 1 and
    // 2.
    ui::Toggle& tile = AddTile(offer, index++ / std::max(itemPerPage, 1) == _currentPageIndex);
    if (tile.interactable && !firstUnlocked.first) firstUnlocked = {&tile, offer};
    // If several items are in use, the last one stays in the preview.
    if (Sdk().DataManager().GetInventory().Data().GetItemByID(package->Items.front().itemId).active) {
      select(tile, offer);
      anyInUse = true;
    }
  }
  // With nothing in use, the first unlocked tile is chosen, even if it is on another page.
  if (!anyInUse && firstUnlocked.first) select(*firstUnlocked.first, firstUnlocked.second);
}

ui::Toggle& UIShopPanel::AddTile(const ContentItemPtr& offer, bool onThisPage) {
  const bool available = Economy().IsOfferAvailable(*offer),
             unlocked = Economy().GetOfferUnlockDate(*offer) > 0;
  ui::Toggle& toggle = AddGroupedToggle(offerItemTemplate, *offerContainer).Named(offer->ItemName);
  auto& tile = RequirePart<UIShopOfferItem>(toggle.Object());
  tile.Setup(offer, available, unlocked, showPreviewForLockedItems);
  // BuildSelectedTab reads this flag again to find the first unlocked tile.
  toggle.interactable = tile.CanBeSelected();
  ResetScale(toggle);
  toggle.Object().SetActive(onThisPage);
  return toggle;
}

void UIShopPanel::ShowOffer(ContentItemPtr offer) {
  // RefreshPreview dereferences the price without a check, so an offer without one must not become
  // the selected offer.
  if (!RequirePrice(*offer)) return;
  _selectedOffer = std::move(offer);
  RefreshPreview();
}

void UIShopPanel::RefreshPreview() {
  if (!_selectedOffer) return;
  const KestoContentItem& offer = *_selectedOffer;
  const PriceDetail& price = *offer.GetDetail<PriceDetail>();
  ShowItemIcon(*selectedItemImage, &offer);
  ShowItemIcon(*selectedItemCostIcon, price.PriceTypeId);
  selectedItemCostText->SetText(std::to_string(price.Amount));

  const bool available = Economy().IsOfferAvailable(offer),
             unlocked = Economy().GetOfferUnlockDate(offer) > 0;
  // A locked offer that is still available keeps its button visible but disabled. An owned one
  // loses the button and shows the purchased image.
  purchaseButton->interactable = Economy().CanPurchaseOffer(offer) && available && unlocked;
  purchaseButton->Object().SetActive(available);
  purchasedImage->Object().SetActive(unlocked && !available);
}

void UIShopPanel::OnPurchaseButtonClicked() {
  // The local copy keeps the offer alive during the purchase, since the callback rebuilds the tab
  // and can replace _selectedOffer.
  if (const ContentItemPtr offer = _selectedOffer) {
    Economy().PurchaseOffer(*offer, false, [this](const KestoContentItem& bought, bool success) {
      if (!success) return;
      // The item is equipped before the rebuild, which looks for the item in use to select its
      // tile.
      Economy().ActivateOfferItem(bought);
      BuildSelectedTab();
    });
  }
}

void UIShopPanel::OnRewardedAdButtonClicked() {
  // A click is ignored until OnUpdate has taken the outcome of the previous ad.
  if (!_ad.IsAwaited()) _ad.Show("ShopReward");
}

void UIShopPanel::OnUpdate() {
  // Taking the outcome ends the wait, so each ad is paid at most once. An ad that ended without
  // its reward still gets here, but pays nothing.
  if (const std::optional<bool> rewarded = _ad.TakeOutcome()) {
    Log::Info("Shop Panel: Ad Dismissed");
    const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(adRewardID);
    if (!reward) Log::Error("Shop Panel: The catalogue has no reward {}.", adRewardID);
    if (reward && *rewarded) Economy().Collect(*reward, rewardAmount);
    // The reward can make the selected offer affordable, so the purchase button is worked out
    // again.
    RefreshPreview();
  }
  if (Input().KeyWentDown("B")) {
    GameData<CurrencyData>& currencies = Sdk().DataManager().GetCurrency();
    currencies.Data().AddCurrency(kTestCurrency, kTestAmount);
    currencies.SaveAndRequestData();
    RefreshPreview();
  }
}

}  // namespace kesto
