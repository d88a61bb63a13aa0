/*
 * Splits a list by item id in one pass, with both parts keeping their order.
 */
#include "economy/catalogue/content_item_lists.h"

#include "core/content/kesto_content_item.h"

namespace kesto {

RemovedItems RemoveItemsById(ContentItemList& items, int itemId) {
  RemovedItems removed;
  ContentItemList kept;
  for (ContentItemPtr& item : items) {
    const bool matches = item->ItemID == itemId;
    // Counts only the items kept so far: removing id 3 from 7, 3, 9, 3 sets 1 and then 2, which is
    // the end of the remaining 7, 9.
    if (matches) removed.index = kept.size();
    (matches ? removed.items : kept).push_back(std::move(item));
  }
  items = std::move(kept);
  return removed;
}

}  // namespace kesto
