// The small behaviours on and around the consent popups.
#pragma once

#include "ads/consent/consent_management_ui.h"

namespace kesto {

// Chooses the page on which the management popup next opens.
class ConsentButton final : public Behaviour {
 public:
  ConsentManagementUI::PageType page = ConsentManagementUI::PageType::Welcome;

  void OnClick() const { *ConsentManagementUI::page = page; }
};

// Folds and unfolds a list of partners.
class PartnerToggle final : public Behaviour {
 public:
  Ref<SceneObject> partnerPanel;
  int sizeOn = 220, sizeOff = 110;  // Heights, in canvas units.

  void OnPanelToggled(bool isOn) const;
};

// Binds a toggle to the data-collection flag of the player's public account.
class GDPRPopupUI final : public Behaviour {
 public:
  Ref<ui::Toggle> dataCollectionToggle;

  void OnToggle(bool toggled);

 private:
  void OnStart() override { ShowStoredFlag(); }
  void ShowStoredFlag();
};

// Inert: a game opens the popup with IUIManager::OpenConsentManagementPopup.
class UIConsentPopupOpener final : public Behaviour {
 public:
  void OpenPopup() const {}
};

}  // namespace kesto
