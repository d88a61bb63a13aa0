/*
 * Unfolds partner lists and keeps the data-collection toggle in step with the player's public
 * account, which is written first and then read back for display.
 */
#include "ads/consent/consent_widgets.h"

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "engine/ui/controls/toggle.h"

namespace kesto {

void PartnerToggle::OnPanelToggled(bool isOn) const {
  ui::RectOf(*partnerPanel).Height(static_cast<float>(isOn ? sizeOn : sizeOff));
}

void GDPRPopupUI::OnToggle(bool toggled) {
  GameData<PublicAccountData>& account = Sdk().DataManager().GetPublicAccount();
  account.Data().collectData = toggled;
  account.SaveAndRequestData();
  ShowStoredFlag();
}

void GDPRPopupUI::ShowStoredFlag() {
  // Setting the toggle without notifying keeps this refresh from coming back as another OnToggle.
  dataCollectionToggle->SetOnWithoutNotify(Sdk().DataManager().GetPublicAccount().Data().collectData);
}

}  // namespace kesto
