#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/scroll_snap.h"
#include "example/economy/screens/kesto_shop_item.h"

namespace kesto::example {

// The shop's page for one rarity: its tiles in grids of six to swipe through. It turns to the item in use
// when it is shown, and to an item that is unlocked.
class ItemCategoryPage final : public Behaviour {
 public:
  static constexpr int kPageSize = 6;

  explicit ItemCategoryPage(example::ItemRarity rarity) : _itemRarity(rarity) {}

  // Set by the template. Each function adds one part in the template's look.
  Ref<ui::ScrollSnap> scrollSnap;
  std::function<SceneObject&()> addGrid;
  std::function<ui::Toggle&()> addPageTick;
  std::function<KestoShopItem&(SceneObject& grid)> addShopItem;

  example::ItemRarity ItemRarity() const { return _itemRarity; }
  // Replaces `tiles` by one for each item, in order.
  void Create(std::vector<Ref<KestoShopItem>>& tiles, const std::vector<const EconomicsItemData*>& items);

 private:
  void OnWake() override;
  void OnEnable() override;
  void TurnTo(const EconomicsItemData& item);

  example::ItemRarity _itemRarity;
};

}  // namespace kesto::example
