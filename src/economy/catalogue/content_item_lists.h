#pragma once

#include <cstddef>
#include <optional>

#include "core/modules/game_mod_module.h"

namespace kesto {

struct RemovedItems {
  ContentItemList items;
  // Where the last of them stood once the others were gone: the place for a replacement.
  std::optional<size_t> index;
};

// Removes every item with the id.
RemovedItems RemoveItemsById(ContentItemList& items, int itemId);

// What `find` answers for each id in turn, without the ids that it does not know.
template <class Find>
ContentItemList FindItems(const std::vector<int>& itemIds, Find find) {
  ContentItemList found;
  for (const int id : itemIds) {
    if (ContentItemPtr item = find(id)) found.push_back(std::move(item));
  }
  return found;
}

}  // namespace kesto
