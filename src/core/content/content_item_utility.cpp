/*
 * Builds content items of each kind and picks items out of a list by tag or detail type. The
 * public factories hand their tag and detail types to one shared template, and the matching filter
 * later looks for that same tag. The filters copy the list of pointers, so the source list stays
 * as it was and the items found are the same objects.
 */
#include "core/content/content_item_utility.h"

#include "core/content/details.h"

namespace kesto::ContentItemUtility {
namespace {

using namespace KestoConstants;

// ItemDetails follows the order of the template arguments. An omitted name replaces the class
// default "Test" with an empty one.
template <class... Details>
ContentItemPtr Create(int id, const char* tag, std::string name = "") {
  auto item = std::make_shared<KestoContentItem>();
  item->ItemID = id;
  item->ItemName = std::move(name);
  item->ItemTags().emplace_back(tag);
  item->ItemDetails = {std::make_shared<Details>()...};
  // The detail names are built from the owner's id and name, so this waits until both are set.
  for (const auto& detail : item->ItemDetails) detail->Rename(*item);
  return item;
}

}  // namespace

// Each ContentItemType has an entry, if only an empty set, so a new kind needs one too. A category
// fresh from CreateShopCategoryItem has an empty icon, which is the one error tolerated here.
const std::map<ContentItemType, std::set<DetailErrorCode>>& IgnoredErrors() {
  using enum ContentItemType;
  static const std::map<ContentItemType, std::set<DetailErrorCode>> kIgnored = {
      {None, {}},      {Currency, {}}, {Inventory, {}}, {ShopCategory, {DetailErrorCode::MissingIcon}},
      {ShopOffer, {}}, {UIPanel, {}},  {UIPopup, {}},   {UITemplate, {}}};
  return kIgnored;
}

ContentItemPtr CreateShopCategoryItem(int id, std::string categoryName) {
  return Create<IconDetail>(id, ShopCategoryItemTag, std::move(categoryName));
}

// Not valid as created: the icon and the template are still empty. Price 0 and category 0 already
// pass.
ContentItemPtr CreateInventoryItem(int id) {
  return Create<ShopCategoryDetail, DefaultItemDetail, IconDetail, TemplateDetail, PriceDetail, UnlockDetail>(
      id, InventoryItemTag);
}

ContentItemPtr CreateCurrencyItem(int id) { return Create<AmountDetail, IconDetail>(id, CurrencyItemTag); }

ContentItemPtr CreateUITemplateItem(int id) { return Create<TemplateDetail>(id, UITemplateItemTag); }

ContentItemPtr CreateUIPanelItem(int id) { return Create<UIPanelDetail>(id, UIPanelItemTag); }

ContentItemPtr CreateUIPopupItem(int id) {
  return Create<TemplateDetail, IconDetail, UIPopupDetail>(id, UIPopupItemTag);
}

ContentItemPtr CreateShopOfferItem(int id) {
  return Create<UIInfoDetail, ShopCategoryDetail, IconDetail, RibbonDetail, PriceDetail, AvailabilityDetail,
                UnlockDetail, PackageDetail>(id, ShopOfferItemTag);
}

// An empty tag list gives an empty result, because HasTags is false for it.
ContentItemList GetItemsWithTags(const ContentItemList& items, const std::vector<std::string_view>& tags) {
  ContentItemList found = items;
  std::erase_if(found, [&](const ContentItemPtr& item) { return !item->HasTags(tags); });
  return found;
}

// An empty type list keeps every item, the reverse of GetItemsWithTags.
ContentItemList GetItemsWithDetails(const ContentItemList& items, const std::vector<std::type_index>& types) {
  ContentItemList found = items;
  std::erase_if(found, [&](const ContentItemPtr& item) { return !item->HasDetails(types); });
  return found;
}

ContentItemList GetShopCategoryItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {ShopCategoryItemTag});
}

ContentItemList GetInventoryItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {InventoryItemTag});
}

ContentItemList GetCurrencyItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {CurrencyItemTag});
}

ContentItemList GetUITemplateItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {UITemplateItemTag});
}

ContentItemList GetUIPanelItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {UIPanelItemTag});
}

ContentItemList GetUIPopupItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {UIPopupItemTag});
}

ContentItemList GetShopOfferItems(const ContentItemList& items) {
  return GetItemsWithTags(items, {ShopOfferItemTag});
}

}  // namespace kesto::ContentItemUtility
