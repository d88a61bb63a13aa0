/*
 * Lays out the shop items of one rarity in pages of kPageSize and turns to the page of an item
 * that is in use or newly unlocked. Items of other rarities are ignored.
 */
#include "example/economy/screens/item_category_page.h"

#include "example/economy/game_economics_controller.h"

namespace kesto::example {

void ItemCategoryPage::Create(std::vector<Ref<KestoShopItem>>& tiles,
                              const std::vector<const EconomicsItemData*>& items) {
  tiles.clear();
  SceneObject* grid = nullptr;
  for (const EconomicsItemData* item : items) {
    // Tested before the tile is added, so the first item opens a page and an empty list opens
    // none.
    if (tiles.size() % kPageSize == 0) {
      grid = &addGrid();
      scrollSnap->AddPage(*grid);
      scrollSnap->AddTick(addPageTick());
    }
    tiles.emplace_back(addShopItem(*grid))
        ->Init(item->ItemId, item->ItemName, item->ItemRarity, item->ItemSprite);
  }
}

void ItemCategoryPage::OnWake() {
  Economics().KestoShopScreen().NewItemUnlocked.Add(this, &ItemCategoryPage::TurnTo);
  const EconomicsItemData* inUse = Economics().GetSelectedItem();
  if (inUse && inUse->ItemRarity == _itemRarity) scrollSnap->JumpToPage(inUse->ItemId / kPageSize);
}

void ItemCategoryPage::OnEnable() {
  if (const EconomicsItemData* inUse = Economics().GetSelectedItem()) TurnTo(*inUse);
}

void ItemCategoryPage::TurnTo(const EconomicsItemData& item) {
  // The page comes from the id, so ids have to count from 0 in the order given to Create.
  if (item.ItemRarity == _itemRarity) scrollSnap->GoToPage(item.ItemId / kPageSize);
}

}  // namespace kesto::example
