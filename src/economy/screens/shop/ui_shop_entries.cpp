/*
 * Passes the toggles of the shop's tabs and tiles on to the shop panel. A tab that is switched on
 * asks the panel to change to its index, and a tile has its offer previewed there and equips it if
 * it is owned. Both look the panel up in the scene at each call, so they hold no reference to it.
 */
#include "economy/screens/shop/ui_shop_entries.h"

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/game_economics_module.h"
#include "economy/screens/screen_parts.h"
#include "economy/screens/shop/ui_shop_panel.h"
#include "engine/scene/scene_graph.h"

namespace kesto {
namespace {

// The shop fills itself before it is shown.
UIShopPanel* FindShop() { return Scene().Find<UIShopPanel>(Search::IncludeInactive); }

}  // namespace

void UIShopTab::SetIconSprite(ui::Sprite icon) {
  tabIcon->sprite = std::move(icon);
  tabIcon->Object().SetActive(true);
  tabTitle->Object().SetActive(false);
}

void UIShopTab::SetTitle(std::string title) {
  tabTitle->SetText(std::move(title));
  tabTitle->Object().SetActive(true);
  tabIcon->Object().SetActive(false);
}

void UIShopTab::OnShopTabSelectionChanged(bool on) {
  // Being switched off is ignored, so the tab that is left never calls the panel.
  if (UIShopPanel* shop = on ? FindShop() : nullptr) shop->ChangeToTab(TabIndex);
}

void UIShopOfferItem::Setup(ContentItemPtr offer, bool available, bool unlocked, bool showPreview) {
  _offer = std::move(offer);
  _isAvailable = available;
  _isUnlocked = unlocked;
  itemInUseImage->Object().SetActive(false);
  ShowItemIcon(*itemIcon, _offer.get());
  const auto* price = _offer->GetDetail<PriceDetail>();
  if (price) {
    ShowItemIcon(*costItemIcon, price->PriceTypeId);
    costItemAmount->SetText(std::to_string(price->Amount));
  }

  // An owned offer is unlocked but not available, so its cost is hidden. A locked offer that is
  // available shows its cost only with the preview.
  const bool showsCost = price && available && (showPreview || unlocked);
  costItemIcon->Object().SetActive(showsCost);
  costItemAmount->Object().SetActive(showsCost);
  background->sprite = unlocked ? unlockedSprite : lockedSprite;
  lockTint->Object().SetActive(!unlocked && showPreview);
  lockIconPreview->Object().SetActive(!unlocked && showPreview);
  lockIconNoPreview->Object().SetActive(!unlocked && !showPreview);
}

void UIShopOfferItem::OnToggleChanged(bool on) {
  if (!on) return;
  // An offer without a price gets no preview, but it can still be equipped below.
  if (UIShopPanel* shop = FindShop(); shop && _offer->HasDetail<PriceDetail>()) shop->ShowOffer(_offer);
  if (!_isUnlocked || _isAvailable) return;

  Sdk().GameEconomicsManager().ActivateOfferItem(*_offer);
  // Tiles of other pages are inactive, so the search must include them, or the mark would stay on
  // a tile equipped earlier.
  for (UIShopOfferItem* tile : Scene().FindAll<UIShopOfferItem>(Search::IncludeInactive)) {
    tile->itemInUseImage->Object().SetActive(tile == this);
  }
}

}  // namespace kesto
