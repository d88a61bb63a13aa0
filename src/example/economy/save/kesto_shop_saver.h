#pragma once

#include <optional>

#include "example/economy/save/shop_save.h"

namespace kesto::example {

// The shop's file in the data folder. A write leaves the old content or the new, whatever interrupts it. A
// damaged file is moved aside with an error line and counts as absent. Main thread only.
struct KestoShopSaver {
  static constexpr char UnlockedItemsStorageKey[] = "kesto-game-economics-module-shop-unlocked-items.save";

  // Records the item as the one in use and, if it is new, as unlocked. A failure is an error line and false.
  static bool SaveNewShopItem(int itemId, ItemRarity itemRarity, bool isNewItem);
  // Nothing, with a warning, when there is no file.
  static std::optional<ShopSave> LoadUnlockedShopItems();
};

}  // namespace kesto::example
