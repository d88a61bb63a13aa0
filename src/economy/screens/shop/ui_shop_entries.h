// What the shop panel makes from its templates.
#pragma once

#include <string>

#include "core/modules/game_mod_module.h"
#include "engine/ui/label.h"

namespace kesto {

// It shows either an icon or a title.
class UIShopTab final : public Behaviour {
 public:
  Ref<ui::Image> tabIcon;
  Ref<ui::Label> tabTitle;
  int TabIndex = 0;

  void SetIconSprite(ui::Sprite icon);
  void SetTitle(std::string title);
  void OnShopTabSelectionChanged(bool on);
};

// The tile of one offer. An offer that is unlocked and no longer available counts as owned.
class UIShopOfferItem final : public Behaviour {
 public:
  Ref<ui::Image> itemIcon, costItemIcon;
  Ref<ui::Label> costItemAmount;
  Ref<ui::Image> itemInUseImage;
  ui::Sprite lockedSprite, unlockedSprite;  // For the background.
  Ref<ui::Image> background, lockTint, lockIconPreview, lockIconNoPreview;

  // With `showPreview`, a locked offer still shows what it is and what it costs.
  void Setup(ContentItemPtr offer, bool available, bool unlocked, bool showPreview);
  const ContentItemPtr& Offer() const { return _offer; }
  bool CanBeSelected() const { return _isUnlocked; }
  // Previews the offer, and equips it if it is owned.
  void OnToggleChanged(bool on);

 private:
  ContentItemPtr _offer;
  bool _isAvailable = false, _isUnlocked = false;
};

}  // namespace kesto
