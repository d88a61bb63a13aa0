#pragma once

#include "engine/ui/controls/button.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

class CoinManager;
class CustomizationPanelController;

// One page of the customization screen: a grid, and the buttons under it, which show once they have a value.
class CustomizablePanel : public BaseBehaviour {
 public:
  Ref<ui::Button> buyRandomButton, watchVideoButton;
  Ref<ui::Label> buyRandomText, watchVideoText;
  // Stands in for the buttons on a page that sells nothing.
  Ref<SceneObject> hint;
  Ref<CustomizationPanelController> panel;
  // Of the base price. It grows by a half with every purchase, and is stored as "Mult".
  float multiplier = 1;

  void SetWatchVideoButton(int coins);
  void SetBuyRandomButton(int basePrice);
  void X();

 private:
  void OnWake() override;
  // Half a coin is rounded up.
  int Price() const;
  void BuyRandom();

  Ref<CoinManager> coinManager;
  int _basePrice = 0;
};

}  // namespace kesto::tow
