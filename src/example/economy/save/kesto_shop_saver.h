#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "example/economy/save/shop_save.h"

namespace kesto::example {

// The shop's file in the data folder. A write leaves the old content or the new, whatever interrupts it. A
// damaged file is moved aside with an error line and counts as absent. Main thread only.
struct KestoShopSaver {
  static constexpr char UnlockedItemsStorageKey[] = "kesto-game-economics-module-shop-unlocked-items.save";
  // The most ids of one rarity that a save holds: an unlock past it is refused, so that reading stays cheap.
  static constexpr size_t kMaxIdsPerRarity = size_t{1} << 20;
  // The largest file that is read: three full lists of four bytes an id, and room to spare for the rest,
  // which is some hundred bytes as written here. Nothing larger is written.
  static constexpr uintmax_t kMaxSaveFileBytes = 3 * 4 * kMaxIdsPerRarity + (64 << 10);

  // Records the item as the one in use and, if it is new, as unlocked. A failure is an error line and false,
  // and leaves the file as it was.
  static bool SaveNewShopItem(int itemId, ItemRarity itemRarity, bool isNewItem);
  // Nothing, with a warning, when there is no file.
  static std::optional<ShopSave> LoadUnlockedShopItems();
};

}  // namespace kesto::example
