// Factories and filters for content items.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/content/kesto_content_item.h"
#include "core/modules/game_mod_module.h"

namespace kesto {

enum class ContentItemType {
  None,
  ShopCategory,
  Inventory,
  Currency,
  UITemplate,
  UIPanel,
  UIPopup,
  ShopOffer
};

namespace ContentItemUtility {

// The errors that do not make an item of a kind invalid.
const std::map<ContentItemType, std::set<DetailErrorCode>>& IgnoredErrors();

// A new item with the tag and the standard details of its kind. Only a shop category has a name.
ContentItemPtr CreateShopCategoryItem(int id, std::string categoryName);
ContentItemPtr CreateInventoryItem(int id);
ContentItemPtr CreateCurrencyItem(int id);
ContentItemPtr CreateUITemplateItem(int id);
ContentItemPtr CreateUIPanelItem(int id);
ContentItemPtr CreateUIPopupItem(int id);
ContentItemPtr CreateShopOfferItem(int id);

inline ContentItemDetailPtr Clone(const ContentItemDetail& detail) { return detail.Clone(); }

// The filters keep the order of the list.
ContentItemList GetItemsWithTags(const ContentItemList& items, const std::vector<std::string_view>& tags);
ContentItemList GetItemsWithDetails(const ContentItemList& items, const std::vector<std::type_index>& types);
ContentItemList GetShopCategoryItems(const ContentItemList& items);
ContentItemList GetInventoryItems(const ContentItemList& items);
ContentItemList GetCurrencyItems(const ContentItemList& items);
ContentItemList GetUITemplateItems(const ContentItemList& items);
ContentItemList GetUIPanelItems(const ContentItemList& items);
ContentItemList GetUIPopupItems(const ContentItemList& items);
ContentItemList GetShopOfferItems(const ContentItemList& items);

}  // namespace ContentItemUtility
}  // namespace kesto
