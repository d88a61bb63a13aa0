/*
 * Fills in a tile and switches its marks. ShowInUse is the one place that changes _inUse, and it
 * sets the selected and used images along with it.
 */
#include "example/economy/screens/kesto_shop_item.h"

#include "engine/base/log.h"

namespace kesto::example {

void KestoShopItem::Init(int id, std::string itemName, example::ItemRarity itemRarity, ui::Sprite itemIcon) {
  // Must be fetched before an action is set or removed, as both go through this button.
  _itemButton = Object().Get<ui::Button>();
  Object().name = _itemName = std::move(itemName);
  ItemId = id;
  ItemRarity = itemRarity;
  ItemImage->sprite = std::move(itemIcon);
}

void KestoShopItem::OnUnlocked() {
  lockedImage->Object().SetActive(false);
  ItemImage->Object().SetActive(true);
}

void KestoShopItem::OnUse() {
  ShowInUse(true);
  Log::Info("Kesto Shop Item ID:{} is being used", ItemId);
}

void KestoShopItem::ShowInUse(bool inUse) {
  _inUse = inUse;
  selectedImage->Object().SetActive(inUse);
  usedImage->Object().SetActive(inUse);
}

}  // namespace kesto::example
