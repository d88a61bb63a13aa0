#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace kesto::tow {

class NoAdsPanel;
class PurchaseButtonController;
class TabAbstract;

// The switch that shows one tab. Its object has the button, whose face shows one of two pictures.
class TabButtons : public Behaviour {
 public:
  int id = 0;
  std::string tabName;
  ui::Sprite selected, unselected;

  // The selected switch also grows a little.
  void ChangeImage(bool isSelected);

 private:
  void OnWake() override;

  Ref<ui::Button> _button;
  Vec3 _defScale{1};
};

// The root of the shop screen. The coin counter shows while it is enabled.
class ShopUIManager : public Behaviour {
 public:
  Ref<TabAbstract> currentTab;
  Ref<ui::Label> tabText;
  // Cars, then environments.
  std::vector<Ref<TabAbstract>> tabs;
  std::vector<Ref<TabButtons>> allTabButtons;
  Ref<ui::Button> returnGame;
  // Blocks every tap during a scan.
  Ref<SceneObject> ignorePanel;
  Ref<NoAdsPanel> noAdsPanel;
  Ref<SceneObject> loadingPanel;

  void ChangeTab(int id, const std::string& text);
  void IgnorePanelSetActive(bool isActive) { ignorePanel->SetActive(isActive); }
  void LoadingPanelSetActive(bool isActive) { loadingPanel->SetActive(isActive); }
  void NoAdsPanelSetActive(bool isActive);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void ReturnGame();

  Ref<PurchaseButtonController> _purchaseButtonController;
};

}  // namespace kesto::tow
