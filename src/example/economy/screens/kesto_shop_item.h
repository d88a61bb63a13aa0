#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "example/economy/economics_data.h"

namespace kesto::example {

// An item's tile. It only shows marks: the shop decides which, and what a tap does.
class KestoShopItem final : public Behaviour {
 public:
  // Set by the template.
  Ref<ui::Image> selectedImage, usedImage, lockedImage, ItemImage;

  int ItemId = 0;
  example::ItemRarity ItemRarity = example::ItemRarity::Common;
  const std::string& ItemName() const { return _itemName; }
  bool InUse() const { return _inUse; }

  void Init(int id, std::string itemName, example::ItemRarity itemRarity, ui::Sprite itemIcon);
  // Actions accumulate.
  void SetButtonAction(const Listener<>& action) { _itemButton->Clicked.Add(action); }
  void RemoveButtonAction() { _itemButton->Clicked.Clear(); }

  void OnSelect() { selectedImage->Object().SetActive(true); }
  void OnDeselect() { selectedImage->Object().SetActive(false); }
  void OnUnlocked();
  void OnUse();
  void OnUnUse() { ShowInUse(false); }

 private:
  void ShowInUse(bool inUse);

  Ref<ui::Button> _itemButton;
  std::string _itemName;
  bool _inUse = false;
};

}  // namespace kesto::example
