#pragma once

#include <vector>

#include "core/modules/consent_module.h"
#include "engine/scene/behaviour.h"

namespace kesto {

namespace ui {
class Label;
class TextField;
class Toggle;
}  // namespace ui

// The popup in which the player reviews their consent and asks for their data or its removal. It shows the
// stored consent each time it is enabled; edits count only once they are confirmed.
class ConsentManagementUI final : public Behaviour, public ConsentManagementPopup {
 public:
  enum class PageType { Welcome, Details, Reconsider, RequestDataPage, DeleteDataPage, Settings };

  // The reason the popup was opened with, the analytics consent and the ad consent.
  using OnKestoConsentAppliedDelegate = Listener<ConsentChangeReason, bool, bool>;
  static inline RunLocal<ListenerList<ConsentChangeReason, bool, bool>> ConsentApplied;
  // The page that the popup opens on.
  static inline RunLocal<PageType> page;

  Ref<ui::Label> acceptButtonText;
  Ref<SceneObject> welcomePage, welcomeDetailsPage, reconsiderPage, deleteDataPage, requestDataPage,
      settingsPage;
  std::vector<Ref<ui::Toggle>> analyticsToggles, advertisementToggles;
  Ref<ui::TextField> requestDataEmail, requestDataPhoneNumber, requestDataIdentifier;
  Ref<ui::TextField> deleteDataEmail, deleteDataIdentifier;

  void OpenWelcomePage() { Open(PageType::Welcome); }
  void OpenDetailsPage() { Open(PageType::Details); }
  void OpenReconsiderPage() { Open(PageType::Reconsider); }
  void OpenRequestDataPage() { Open(PageType::RequestDataPage); }
  void OpenDeleteDataPage() { Open(PageType::DeleteDataPage); }
  void OpenSettingsPage() { Open(PageType::Settings); }

  void SetAnalyticsConsent(bool on);
  void SetAdvertisementConsent(bool on);

  // Asks the player to reconsider unless both consents are on.
  void OnDetailsPageAcceptButtonClicked();
  void OnIamSureButtonClicked();
  void AutoGiveAllConsent();
  void CloseConsentPopup();
  void RequestModifyData();
  void DeleteData();

 private:
  void OnWake() override { ShowStoredConsent(); }
  void OnEnable() override;

  void Open(PageType type);
  void ShowStoredConsent();
  void ShowChoice();

  static inline RunLocal<bool> _isAnalyticsConsentOn, _isAdvertisementConsentOn;
};

}  // namespace kesto
