/*
 * Reads and writes content details of differing types through one pointer type. In JSON a "type"
 * field names the kind; AuthoredDetail uses it to create the matching object on reading, and takes
 * it from the held object on writing. The remaining fields are left to the detail itself.
 */
#include "core/content/content_item_detail.h"

#include <map>

#include <fmt/format.h>

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "engine/base/type_name.h"

namespace kesto {
namespace {

// Makes one blank object for each listed type, keyed by its short type name, which is also the
// name used in JSON.
template <class... Kinds>
std::map<std::string, ContentItemDetailPtr> ByName() {
  return {{ShortTypeName(typeid(Kinds)), std::make_shared<Kinds>()}...};
}

// Null for an unknown type.
ContentItemDetailPtr NewDetail(const std::string& type) {
  // Built on the first call and kept. The blanks are only cloned, never handed out, so filling in
  // one detail cannot change the next. A new kind of detail has to be added to this list to be
  // readable.
  static const auto kBlanks =
      ByName<ContentItemDetail, IconDetail, UIInfoDetail, UIPanelDetail, UIPopupDetail, AmountDetail,
             AvailabilityDetail, UnlockDetail, PackageDetail, PriceDetail, TemplateDetail, RibbonDetail,
             RewardDetail, ShopCategoryDetail, DefaultItemDetail>();
  const auto blank = kBlanks.find(type);
  return blank == kBlanks.end() ? nullptr : blank->second->Clone();
}

struct AuthoredDetail {
  ContentItemDetailPtr detail;

  void Describe(Fields& fields) {
    const ContentItemDetail* held = detail.get();
    // typeid looks through the pointer to the actual kind, so a derived detail is written under
    // its own name.
    std::string type = held ? ShortTypeName(typeid(*held)) : "";
    fields.Required("type", type);
    if (fields.IsReading()) detail = NewDetail(type);
    // Has to come before the detail is used, because an unknown type leaves it null.
    fields.Check(detail != nullptr, "type", "has the unknown value \"" + type + "\"");
    fields("itemDetailTag", detail->ItemDetailTag);
    detail->Describe(fields);
  }
};

}  // namespace

void ContentItemDetail::Rename(const KestoContentItem& owner) {
  // An untagged detail of item 7 named Truck gets a name that starts with "7-Truck_notag-" and
  // ends with its type.
  name = fmt::format("{}-{}_{}-{}", owner.ItemID, owner.ItemName,
                     ItemDetailTag.empty() ? "notag" : ItemDetailTag, ShortTypeName(typeid(*this)));
}

void ReadJson(const JsonSource& source, ContentItemDetailPtr& detail) {
  AuthoredDetail authored;
  ReadJson(source, authored);
  // Assigned only after the whole detail has been read, so an exception on the way leaves the
  // caller's pointer as it was.
  detail = authored.detail;
}

void WriteJson(Json& target, const ContentItemDetailPtr& detail) {
  WriteJson(target, AuthoredDetail{detail});
}

}  // namespace kesto
