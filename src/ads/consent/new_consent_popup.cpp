/*
 * Turns a press on the consent popup into a stored or applied choice, then announces it to the
 * game as an event.
 */
#include "ads/consent/new_consent_popup.h"

#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "platform/kesto_platform.h"

namespace kesto {

void NewConsentPopUp::OnYesButtonClick() {
  // The flag is set and saved before the event goes out, so a listener that reads the consent data
  // finds the new answer.
  KestoPlatform::UserConsentData().ATTPermittedForKesto = true;
  KestoPlatform::SaveUserConsentData();
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnKestoConsentPopupResult, {"True"});
}

void NewConsentPopUp::OnNoButtonClick() {
  // A refusal does not wait: the consent manager is called here, ahead of the event.
  Sdk().ConsentManager().ApplyConsent(ConsentChangeReason::Forced, false, false, false);
  Log::Info("[Consent]Forced Kesto consent with false");
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnKestoConsentPopupResult, {"False"});
}

void NewConsentPopUp::SetButtonTexts(const std::string& yesText, const std::string& noText,
                                     const std::string& descriptionText) {
  yesButtonText->SetText(yesText);
  noButtonText->SetText(noText);
  description->SetText(descriptionText);
}

}  // namespace kesto
