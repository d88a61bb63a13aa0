#include "ads/ad_manager.h"
#include "ads/ad_manager_initialization_step.h"
#include "ads/consent/consent_initialization_step.h"
#include "ads/consent/consent_manager.h"
#include "ads/consent/consent_templates.h"
#include "ads/mopub/mopub_sdk_initialization_step.h"
#include "app/sdk/sdk_composition.h"
#include "engine/storage/assets.h"
#include "services/mediation/mediation_stand_in.h"

namespace kesto {

void ComposeAds(SdkParts& sdk) {
  Services().Bind<IMoPub>(
      std::make_shared<MediationStandIn>(LoadAsset<MediationStandInSettings>("services/mediation")));
  RegisterConsentTemplates();

  sdk.steps.RegisterKind<MoPubSDKInitializationStep>();
  sdk.steps.RegisterKind<AdManagerInitializationStep>();
  sdk.steps.RegisterKind<ConsentInitializationStep>();

  sdk.modules.Add<AdSettingsInstaller>("settings/modules/advertisement");
  sdk.modules.Add<ConsentSettingsInstaller>("settings/modules/consent");
}

}  // namespace kesto
