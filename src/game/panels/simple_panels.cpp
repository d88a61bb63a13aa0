/*
 * Connects the buttons of the fail and pause panels to the game manager, to the consent popup of
 * the SDK and to the pause panel's own closing.
 */
#include "game/panels/simple_panels.h"

#include "core/host/sdk.h"
#include "core/modules/consent_module.h"
#include "core/modules/ui_module.h"
#include "engine/ui/controls/button.h"
#include "game/flow/game_manager.h"
#include "game/scenery/dev_mod_controller.h"

namespace kesto::tow {

void FailPanel::OnStart() {
  button->Clicked.Add(this, &FailPanel::ReplyClick);
  retryButton->Clicked.Add(this, &FailPanel::SkipClick);
}

void FailPanel::ReplyClick() { GameManager::InScene().Reply(); }

void FailPanel::SkipClick() { GameManager::InScene().SkipLevel(); }

void PausePanel::OnStart() {
  continueButton->Clicked.Add(this, &PausePanel::Continue);
  privacyButton->Clicked.Add(this, &PausePanel::OpenPrivacy);
}

void PausePanel::Continue() {
  // Closing the panel through SetActive alone, as UIManager does at the start, leaves devMod's
  // object as it was.
  devMod->Object().SetActive(true);
  SetActive(false);
}

void PausePanel::OpenPrivacy() {
  Sdk().UIManager().OpenConsentManagementPopup(ConsentChangeReason::UserInitiated);
}

}  // namespace kesto::tow
