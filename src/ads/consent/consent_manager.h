#pragma once

#include <string_view>

#include "core/installers/settings_installer.h"
#include "core/modules/consent_module.h"

namespace kesto {

class ConsentSettings final : public IConsentSettings {};

// Nothing here times out: until the player has answered, the module does not complete.
class ConsentManager final : public Module<IConsentManager, ConsentSettings, PlatformContext> {
 public:
  static constexpr auto kDefaultContext = PlatformContext::IOS;

  // Stores the answer and raises ConsentApplied. The services hear of it later, once they have started.
  void ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn, bool isAdvertisementConsentOn,
                    bool forceApplyAd) override;
  // A refusal in the first-run popup is not remembered: the popup opens again at the next start.
  Routine RequestConsent() override;

 private:
  void OnInitialize() override;
  void OnManagementPopupAnswered(ConsentChangeReason reason, bool analyticsConsent, bool adConsent);
};

using ConsentSettingsInstaller = SettingsInstaller<ConsentSettings, ConsentManager>;

}  // namespace kesto
