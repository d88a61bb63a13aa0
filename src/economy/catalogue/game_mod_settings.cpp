/*
 * Holds the authored content items and the edits on them. An edit changes the list first and
 * raises its event afterwards, because GameModManager answers the event by rebuilding its lookups
 * from this list. The factory methods take their ids from one counter, which is stored together
 * with the items, and leave it to the caller to add what they made.
 */
#include "economy/catalogue/game_mod_settings.h"

#include <algorithm>

#include "core/content/content_item_utility.h"
#include "economy/catalogue/content_item_lists.h"
#include "engine/storage/json.h"

namespace kesto {

namespace Utility = ContentItemUtility;

// This getter and the six after it pass on the list as it stands at the call, so they also see
// direct changes to ContentItems, which raise no event.
ContentItemList GameModSettings::GetCurrencyItems() const { return Utility::GetCurrencyItems(ContentItems); }
ContentItemList GameModSettings::GetInventoryItems() const {
  return Utility::GetInventoryItems(ContentItems);
}
ContentItemList GameModSettings::GetShopCategoryItems() const {
  return Utility::GetShopCategoryItems(ContentItems);
}
ContentItemList GameModSettings::GetUIPanelItems() const { return Utility::GetUIPanelItems(ContentItems); }
ContentItemList GameModSettings::GetUIPopupItems() const { return Utility::GetUIPopupItems(ContentItems); }
ContentItemList GameModSettings::GetUITemplateItems() const {
  return Utility::GetUITemplateItems(ContentItems);
}
ContentItemList GameModSettings::GetShopOfferItems() const {
  return Utility::GetShopOfferItems(ContentItems);
}

void GameModSettings::AddContentItem(ContentItemPtr newItem, ContentItemPtr originalItem) {
  // Without an original this is a plain addition at the end. The new id is not checked here;
  // GameModManager throws from its event handler if the id is already taken.
  if (!originalItem) {
    ContentItems.push_back(newItem);
    ContentItemAdded.Raise(newItem);
    return;
  }
  // The original is matched by id and not by pointer, so a different object with the same id is
  // replaced as well.
  const std::optional<size_t> index = RemoveItemsById(ContentItems, originalItem->ItemID).index;
  // There is no index when the catalogue held no such id. The new item then goes to the end, and
  // the replacement event is still raised.
  ContentItems.insert(index ? ContentItems.begin() + *index : ContentItems.end(), newItem);
  ContentItemReplaced.Raise(newItem, originalItem);
}

void GameModSettings::DeleteContentItem(ContentItemPtr item) {
  // The item serves only for its id, so it must not be null but need not be the object in the
  // list.
  const ContentItemList removed = RemoveItemsById(ContentItems, item->ItemID).items;
  // An unknown id changes nothing, so listeners are spared a rebuild.
  if (!removed.empty()) ContentItemsDeleted.Raise(removed);
}

int GameModSettings::GetNextItemID() {
  // A negative counter means that no id has been counted yet, so it starts from the highest one in
  // the catalogue. With a highest id of 41 the result is 42; with an empty catalogue it is 0.
  // Later calls only count up.
  if (_lastItemId < 0) {
    _lastItemId = -1;
    for (const ContentItemPtr& item : ContentItems) _lastItemId = std::max(_lastItemId, item->ItemID);
  }
  return ++_lastItemId;
}

// The id is used up even if the item is never added, so gaps between ids are normal.
ContentItemPtr GameModSettings::CreateShopCategoryItem() {
  return Utility::CreateShopCategoryItem(GetNextItemID(), "");
}
ContentItemPtr GameModSettings::CreateShopOfferItem() {
  return Utility::CreateShopOfferItem(GetNextItemID());
}
ContentItemPtr GameModSettings::CreateInventoryItem() {
  return Utility::CreateInventoryItem(GetNextItemID());
}
ContentItemPtr GameModSettings::CreateCurrencyItem() { return Utility::CreateCurrencyItem(GetNextItemID()); }
ContentItemPtr GameModSettings::CreateUIPanelItem() { return Utility::CreateUIPanelItem(GetNextItemID()); }
ContentItemPtr GameModSettings::CreateUITemplateItem() {
  return Utility::CreateUITemplateItem(GetNextItemID());
}
ContentItemPtr GameModSettings::CreateUIPopupItem() { return Utility::CreateUIPopupItem(GetNextItemID()); }

void GameModSettings::Describe(Fields& fields) {
  fields("contentItems", ContentItems);
  // Stored so that counting goes on after ids whose items have since been deleted.
  fields("lastItemId", _lastItemId);
  fields("rewards", _rewards);
  fields("retryScreenWaitingSeconds", _retryScreenWaitingSeconds);
  fields("rewardMultiplierAfterAdWatch", _rewardMultiplierAfterAdWatch);
  fields("askAppReviewInHours", _askAppReviewInHours);
}

}  // namespace kesto
