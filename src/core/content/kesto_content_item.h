#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/content/content_item_detail.h"

namespace kesto {

// The tags that say what kind an item is.
namespace KestoConstants {
inline constexpr char ShopCategoryItemTag[] = "cdt_shopcategory";
inline constexpr char ShopOfferItemTag[] = "cdt_shopoffer";
inline constexpr char InventoryItemTag[] = "cdt_inventory";
inline constexpr char CurrencyItemTag[] = "cdt_currency";
inline constexpr char UIPanelItemTag[] = "cdt_ui_panel";
inline constexpr char UITemplateItemTag[] = "cdt_ui_prefab";
inline constexpr char UIPopupItemTag[] = "cdt_ui_popup";
}  // namespace KestoConstants

// A piece of configurable content: a name, an id, tags for its kinds and details for its properties.
class KestoContentItem {
 public:
  KestoContentItem() = default;
  // The copy shares the tag list, and has details of its own.
  KestoContentItem(const KestoContentItem& other);
  KestoContentItem& operator=(const KestoContentItem&) = delete;

  std::string ItemName = "Test";
  int ItemID = -1;
  std::vector<ContentItemDetailPtr> ItemDetails;
  std::vector<std::string>& ItemTags() { return *_tags; }
  const std::vector<std::string>& ItemTags() const { return *_tags; }
  void SetItemTags(std::vector<std::string> tags);

  // Whether it has all of the tags; false for none.
  bool HasTags(const std::vector<std::string_view>& tags) const;
  // Whether it has a detail of exactly each type; true for none.
  bool HasDetails(const std::vector<std::type_index>& types) const;

  // The details that are exactly a T and, when a tag is given, carry it.
  template <class T>
  std::vector<T*> GetDetails(std::string_view tag = "") const {
    std::vector<T*> found;
    for (const auto& detail : ItemDetails) {
      if (Matches(*detail, typeid(T), tag)) found.push_back(static_cast<T*>(detail.get()));
    }
    return found;
  }
  // The first of those, or null.
  template <class T>
  T* GetDetail(std::string_view tag = "") const {
    return static_cast<T*>(FindDetail(typeid(T), tag));
  }
  // Here a class derived from T counts too.
  template <class T>
  bool HasDetail() const {
    for (const auto& detail : ItemDetails) {
      if (dynamic_cast<const T*>(detail.get())) return true;
    }
    return false;
  }

  // "(12) Sword".
  std::string ToString() const;

  // "itemName", "itemID", "itemTags" and "itemDetails".
  void Describe(Fields& fields);

 private:
  static bool Matches(const ContentItemDetail& detail, std::type_index type, std::string_view tag);
  ContentItemDetail* FindDetail(std::type_index type, std::string_view tag) const;

  std::shared_ptr<std::vector<std::string>> _tags = std::make_shared<std::vector<std::string>>();
};

// So that a ContentItemList can be a member of a settings asset.
void ReadJson(const JsonSource& source, std::shared_ptr<KestoContentItem>& item);
void WriteJson(Json& target, const std::shared_ptr<KestoContentItem>& item);

}  // namespace kesto
