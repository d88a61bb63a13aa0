#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "example/economy/economics_data.h"

namespace kesto::example {

// What the shop keeps between runs. It is stored as an [MS-NRBF] stream of a .NET class of the same shape.
struct ShopSave {
  PerRarity<std::vector<int>> UnlockedShopItems;  // In the order of unlocking; an id may repeat.
  int InUseItemId = 0;
  ItemRarity InUseItemRarity = ItemRarity::Common;

  bool operator==(const ShopSave&) const = default;
};

std::string Serialize(const ShopSave& save);
// Takes any object ids, record order and library name. Throws nrbf::FormatError.
ShopSave DeserializeShopSave(std::string_view stream);

}  // namespace kesto::example
