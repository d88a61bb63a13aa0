/*
 * Answers lookups in the shared UI configuration, edits its list of content items and maps its
 * structs to named fields for storage. The getters share one linear search that yields a pointer
 * into the list or null, and each getter turns null into its own kind of "not found". Edits to the
 * content items go by item id, not by pointer identity.
 */
#include "economy/ui/global_ui_configurations.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/content/content_item_utility.h"
#include "economy/catalogue/content_item_lists.h"
#include "engine/base/random.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

// The projection goes through std::invoke, so one helper serves lists of structs and lists of
// smart pointers: for the latter the pointer is dereferenced to reach the member. Such a list must
// therefore hold no null entries. The result points into the vector and is good only until that
// vector changes.
template <class Entry, class Key, class Member>
const Entry* FindEntry(const std::vector<Entry>& entries, Key key, Member member) {
  const auto found = std::ranges::find(entries, key, member);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void MobileDeviceSpecs::Describe(Fields& fields) {
  fields("mobileDeviceType", mobileDeviceType);
  fields("width", resolution.x);
  fields("height", resolution.y);
  fields("deviceFrame", deviceFrame);
}

void UIPanelTemplateLink::Describe(Fields& fields) {
  fields("panelType", panelType);
  fields("template", panelTemplate);
}

void UIPanelLayoutLink::Describe(Fields& fields) {
  fields("panelType", panelType);
  fields("isHorizontal", isHorizontal);
}

void GlobalUIConfigurations::Describe(Fields& fields) {
  fields("panelTemplateLinks", _panelTemplateLinks);
  fields("layoutingLinks", _layoutingLinks);
  fields("deviceSpecs", _deviceSpecs);
  fields("contentItems", UIContentItems);
  fields("bannerCanvasTemplate", BannerCanvasTemplate);
}

// The result points into _deviceSpecs, so it should be used at once rather than kept.
const MobileDeviceSpecs* GlobalUIConfigurations::GetSpecForDevice(MobileDeviceType device) const {
  return FindEntry(_deviceSpecs, device, &MobileDeviceSpecs::mobileDeviceType);
}

std::string GlobalUIConfigurations::GetTemplateForPanel(PanelType panel) const {
  const auto* link = FindEntry(_panelTemplateLinks, panel, &UIPanelTemplateLink::panelType);
  return link ? link->panelTemplate : "";
}

bool GlobalUIConfigurations::IsPanelHorizontal(PanelType panel) const {
  const auto* link = FindEntry(_layoutingLinks, panel, &UIPanelLayoutLink::panelType);
  return link && link->isHorizontal;
}

ContentItemPtr GlobalUIConfigurations::GetContentItemById(int itemId) const {
  const auto* item = FindEntry(UIContentItems, itemId, &KestoContentItem::ItemID);
  return item ? *item : nullptr;
}

ContentItemList GlobalUIConfigurations::GetContentItemsById(const std::vector<int>& itemIds) const {
  return FindItems(itemIds, [this](int id) { return GetContentItemById(id); });
}

void GlobalUIConfigurations::AddContentItem(ContentItemPtr newItem, const ContentItemPtr& originalItem) {
  size_t index = UIContentItems.size();
  if (originalItem) {
    // The id is copied before the removal because originalItem may refer to an element of this
    // very list.
    const int id = originalItem->ItemID;
    const std::optional<size_t> place = RemoveItemsById(UIContentItems, id).index;
    // Nothing has been removed or inserted at this point, so the list is as it was before the
    // call.
    if (!place) throw std::out_of_range("There is no UI content item with the id " + std::to_string(id));
    index = *place;
  }
  // With ids 5, 7, 9 and an original of 7, the removal gives index 1 and leaves 5, 9, so the new
  // item lands between them. Without an original, the index is the size and this appends.
  UIContentItems.insert(UIContentItems.begin() + index, std::move(newItem));
}

void GlobalUIConfigurations::DeleteContentItem(const ContentItemPtr& item) {
  RemoveItemsById(UIContentItems, item->ItemID);
}

ContentItemPtr GlobalUIConfigurations::CreateUIPopupItem() const {
  return ContentItemUtility::CreateUIPopupItem(Rng().Range(0, std::numeric_limits<int>::max()));
}

}  // namespace kesto
