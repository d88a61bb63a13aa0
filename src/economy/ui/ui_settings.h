/*
 * Holds the UI settings for one type of device, together with its own copy of the global
 * configuration. Panels and popups are listed as ids in two separate lists that follow the same
 * rules, while the content items themselves sit in the global configuration.
 */
#pragma once

#include "economy/ui/global_ui_configurations.h"

namespace kesto {

// In its asset, "globalConfig" is the name of the global configuration's asset.
class UISettings final : public IUISettings {
 public:
  // Edits through this reference change the copy in this object; Describe doesn't write them out.
  GlobalUIConfigurations& GetGlobalConfig() override { return _globalConfig; }
  const std::string& GetSettingsName() const override { return _settingsName; }
  // Null when the global configuration has no entry for the device. Otherwise it points into that
  // configuration's list and lasts only until the list changes.
  const MobileDeviceSpecs* GetMobileDevice() const override {
    return _globalConfig.GetSpecForDevice(_mobileDeviceType);
  }
  MobileDeviceType GetMobileDeviceType() const override { return _mobileDeviceType; }

  // Returns a copy, so changes to it take effect only when set back.
  std::vector<int> GetUIPanelItemIds() const override { return _panels.ids; }
  void AddUIPanelItem(int itemId) override { _panels.Add(itemId); }
  void DeleteUIPanelItem(int itemId) override { _panels.Delete(itemId); }
  void SetUIPanelItems(const ContentItemList& items) override { _panels.Set(items); }
  // Replaces the list as given, keeping order and duplicates, unlike AddUIPanelItem, which drops
  // an earlier match first.
  void SetUIPanelItemIds(std::vector<int> itemIds) override { _panels.ids = std::move(itemIds); }

  std::vector<int> GetUIPopupItemIds() const override { return _popups.ids; }
  void AddUIPopupItem(int itemId) override { _popups.Add(itemId); }
  void DeleteUIPopupItem(int itemId) override { _popups.Delete(itemId); }
  void SetUIPopupItems(const ContentItemList& items) override { _popups.Set(items); }
  void SetUIPopupItemIds(std::vector<int> itemIds) override { _popups.ids = std::move(itemIds); }

  void Describe(Fields& fields);

 private:
  struct IdList {
    std::vector<int> ids;

    void Add(int itemId);
    void Delete(int itemId);
    void Set(const ContentItemList& items);
  };

  MobileDeviceType _mobileDeviceType = MobileDeviceType::iPhone_8;
  std::string _globalConfigAsset, _settingsName;
  GlobalUIConfigurations _globalConfig;
  IdList _popups, _panels;
};

}  // namespace kesto
