/*
 * Drives the consent popup's pages and holds the choices being edited. Enabling it loads the
 * stored consent into two static flags; toggles change the flags, and ShowChoice copies them back
 * to the toggles. Only OnIamSureButtonClicked passes them on, by raising ConsentApplied.
 */
#include "ads/consent/consent_management_ui.h"

#include "core/host/sdk.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "platform/kesto_platform.h"

namespace kesto {

void ConsentManagementUI::OnEnable() {
  ShowStoredConsent();
  Open(*page);
}

void ConsentManagementUI::Open(PageType type) {
  // The table has to list every PageType: opening one that is missing would hide all the pages.
  // With Details, for example, welcomeDetailsPage goes on and the other five go off.
  const std::pair<PageType, Ref<SceneObject>> pages[] = {
      {PageType::Welcome, welcomePage},           {PageType::Details, welcomeDetailsPage},
      {PageType::Reconsider, reconsiderPage},     {PageType::RequestDataPage, requestDataPage},
      {PageType::DeleteDataPage, deleteDataPage}, {PageType::Settings, settingsPage}};
  for (const auto& [pageType, object] : pages) object->SetActive(pageType == type);
}

void ConsentManagementUI::ShowStoredConsent() {
  KestoPlatform::LoadConsent();
  SetAnalyticsConsent(KestoPlatform::UserConsentData().AnalyticsConsent);
  SetAdvertisementConsent(KestoPlatform::UserConsentData().AdConsent);
}

void ConsentManagementUI::SetAnalyticsConsent(bool on) {
  *_isAnalyticsConsentOn = on;
  ShowChoice();
}

void ConsentManagementUI::SetAdvertisementConsent(bool on) {
  *_isAdvertisementConsentOn = on;
  ShowChoice();
}

// A choice has a toggle on more than one page; each must show what a confirmation would apply.
void ConsentManagementUI::ShowChoice() {
  // Without notifying, as a toggle's change calls the setter, which would come back here.
  for (const auto& toggle : analyticsToggles) toggle->SetOnWithoutNotify(*_isAnalyticsConsentOn);
  for (const auto& toggle : advertisementToggles) toggle->SetOnWithoutNotify(*_isAdvertisementConsentOn);
  acceptButtonText->SetText(*_isAnalyticsConsentOn && *_isAdvertisementConsentOn ? "Start Playing"
                                                                                 : "Continue");
}

void ConsentManagementUI::OnDetailsPageAcceptButtonClicked() {
  if (*_isAnalyticsConsentOn && *_isAdvertisementConsentOn) {
    OnIamSureButtonClicked();
  } else {
    OpenReconsiderPage();
  }
}

void ConsentManagementUI::OnIamSureButtonClicked() {
  // Closed before the event is raised, so that a listener which opens the popup again does not see
  // it shut at once. The flags are static and outlast the closing.
  CloseConsentPopup();
  ConsentApplied->Raise(*PopupOpenReason, *_isAnalyticsConsentOn, *_isAdvertisementConsentOn);
}

void ConsentManagementUI::AutoGiveAllConsent() {
  SetAnalyticsConsent(true);
  SetAdvertisementConsent(true);
  OnIamSureButtonClicked();
}

// Confirms nothing: edited flags stay as they are until the next OnEnable overwrites them with the
// stored consent.
void ConsentManagementUI::CloseConsentPopup() { Object().SetActive(false); }

// Sends the fields unchecked; the template keeps the button off until the e-mail looks usable.
void ConsentManagementUI::RequestModifyData() {
  Sdk().RequestData(requestDataEmail->Text(), requestDataPhoneNumber->Text(), requestDataIdentifier->Text());
  CloseConsentPopup();
}

void ConsentManagementUI::DeleteData() {
  Sdk().DeleteData(deleteDataEmail->Text(), deleteDataIdentifier->Text());
  CloseConsentPopup();
}

}  // namespace kesto
