/*
 * Implements copying, lookup and serialization of content items. The lookups by detail type rest
 * on Matches, whose exact type test is what makes the static_cast in the header's templates valid.
 */
#include "core/content/kesto_content_item.h"

#include <algorithm>

#include <fmt/format.h>

namespace kesto {

// A tag added through ItemTags() on either item shows on both, until SetItemTags gives one of them
// a new list. Cloned details keep their names.
KestoContentItem::KestoContentItem(const KestoContentItem& other)
    : ItemName(other.ItemName), ItemID(other.ItemID), _tags(other._tags) {
  for (const auto& detail : other.ItemDetails) ItemDetails.push_back(detail->Clone());
}

void KestoContentItem::SetItemTags(std::vector<std::string> tags) {
  _tags = std::make_shared<std::vector<std::string>>(std::move(tags));
}

// The test for empty is needed because all_of is true for an empty list.
bool KestoContentItem::HasTags(const std::vector<std::string_view>& tags) const {
  return !tags.empty() &&
         std::ranges::all_of(tags, [&](std::string_view tag) { return std::ranges::count(*_tags, tag) > 0; });
}

bool KestoContentItem::HasDetails(const std::vector<std::type_index>& types) const {
  return std::ranges::all_of(types, [&](std::type_index type) { return FindDetail(type, "") != nullptr; });
}

bool KestoContentItem::Matches(const ContentItemDetail& detail, std::type_index type, std::string_view tag) {
  return type == typeid(detail) && (tag.empty() || detail.ItemDetailTag == tag);
}

ContentItemDetail* KestoContentItem::FindDetail(std::type_index type, std::string_view tag) const {
  for (const auto& detail : ItemDetails) {
    if (Matches(*detail, type, tag)) return detail.get();
  }
  return nullptr;
}

std::string KestoContentItem::ToString() const { return fmt::format("({}) {}", ItemID, ItemName); }

void KestoContentItem::Describe(Fields& fields) {
  fields("itemName", ItemName);
  fields("itemID", ItemID);
  fields("itemTags", *_tags);
  fields("itemDetails", ItemDetails);
  // The detail names depend on the id and name just read, so renaming comes after all the fields.
  if (!fields.IsReading()) return;
  for (const auto& detail : ItemDetails) detail->Rename(*this);
}

void ReadJson(const JsonSource& source, std::shared_ptr<KestoContentItem>& item) {
  item = std::make_shared<KestoContentItem>();
  ReadJson(source, *item);
}

// The pointer must not be null.
void WriteJson(Json& target, const std::shared_ptr<KestoContentItem>& item) { WriteJson(target, *item); }

}  // namespace kesto
