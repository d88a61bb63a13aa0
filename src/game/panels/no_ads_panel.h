#pragma once

#include "engine/ui/controls/button.h"
#include "game/panels/ui_abstract.h"

namespace kesto::tow {

// The notice that no rewarded ad is available.
class NoAdsPanel : public UIAbstract {
 public:
  Ref<ui::Button> button;

 private:
  void OnStart() override { button->Clicked.Add(this, &NoAdsPanel::OkButton); }
  void OkButton() { SetActive(false); }
};

}  // namespace kesto::tow
