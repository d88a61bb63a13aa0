#pragma once

#include <string>
#include <vector>

#include "core/content/details.h"
#include "core/modules/ui_module.h"

namespace kesto {

struct MobileDeviceSpecs {
  MobileDeviceType mobileDeviceType = MobileDeviceType::iPhone_8;
  glm::ivec2 resolution{0};  // In pixels.
  std::string deviceFrame;   // The name of an image.

  void Describe(Fields& fields);
};

struct UIPanelTemplateLink {
  UIPanelDetail::UIPanelTypeEnum panelType{};
  std::string panelTemplate;

  void Describe(Fields& fields);
};

struct UIPanelLayoutLink {
  UIPanelDetail::UIPanelTypeEnum panelType{};
  bool isHorizontal = false;

  void Describe(Fields& fields);
};

// What the UI settings of every device share. Templates are given by name. The lists are short and are
// searched at each lookup; of two entries for one key, the first counts.
class GlobalUIConfigurations {
 public:
  using PanelType = UIPanelDetail::UIPanelTypeEnum;

  std::string BannerCanvasTemplate;
  // Panels, popups and their content.
  ContentItemList UIContentItems;

  // Null, empty or false for a key that has no entry.
  const MobileDeviceSpecs* GetSpecForDevice(MobileDeviceType device) const;
  std::string GetTemplateForPanel(PanelType panel) const;
  bool IsPanelHorizontal(PanelType panel) const;
  ContentItemPtr GetContentItemById(int itemId) const;
  ContentItemList GetContentItemsById(const std::vector<int>& itemIds) const;

  // Appends the item, or puts it in the place of those with `originalItem`'s id. Throws std::out_of_range
  // when there are none.
  void AddContentItem(ContentItemPtr newItem, const ContentItemPtr& originalItem = nullptr);
  void DeleteContentItem(const ContentItemPtr& item);
  // With a random id. It is not added.
  ContentItemPtr CreateUIPopupItem() const;

  void Describe(Fields& fields);

 private:
  std::vector<UIPanelTemplateLink> _panelTemplateLinks;
  std::vector<UIPanelLayoutLink> _layoutingLinks;
  std::vector<MobileDeviceSpecs> _deviceSpecs;
};

}  // namespace kesto
