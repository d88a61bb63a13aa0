/*
 * Keeps the ordered id lists of the UI settings and maps the settings to named fields. Reading
 * them also loads the global configuration they name.
 */
#include "economy/ui/ui_settings.h"

#include <algorithm>

#include "core/content/kesto_content_item.h"
#include "engine/storage/assets.h"

namespace kesto {

void UISettings::IdList::Add(int itemId) {
  // Deleting first moves a known id to the end instead of listing it twice: adding 5 to 3, 5, 8
  // gives 3, 8, 5.
  Delete(itemId);
  ids.push_back(itemId);
}

void UISettings::IdList::Delete(int itemId) {
  // Removes the first match only; an absent id changes nothing.
  if (const auto found = std::ranges::find(ids, itemId); found != ids.end()) ids.erase(found);
}

void UISettings::IdList::Set(const ContentItemList& items) {
  ids.clear();
  for (const ContentItemPtr& item : items) ids.push_back(item->ItemID);
}

void UISettings::Describe(Fields& fields) {
  fields("mobileDeviceType", _mobileDeviceType);
  fields("globalConfig", _globalConfigAsset);
  fields("settingsName", _settingsName);
  fields("uiPopupItemIds", _popups.ids);
  fields("uiPanelItemsIds", _panels.ids);
  fields("popupTemplate", PopupTemplate);
  fields("retryScreenTemplate", RetryScreenTemplate);
  fields("shopPanelTemplate", ShopPanelTemplate);
  fields("resultScreenTemplate", ResultScreenTemplate);
  fields("rewardEntryTemplate", RewardEntryTemplate);
  fields("consentPopupTemplate", ConsentPopupTemplate);
  // Must follow the "globalConfig" field above, which supplies the name. Writing stores just that
  // name, and an empty name leaves the configuration as it is.
  if (fields.IsReading() && !_globalConfigAsset.empty()) LoadAsset(_globalConfigAsset, _globalConfig);
}

}  // namespace kesto
