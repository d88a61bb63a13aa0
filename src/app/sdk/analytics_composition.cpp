#include "analytics/analytics_manager.h"
#include "analytics/attribution/attribution_manager.h"
#include "analytics/service_steps.h"
#include "app/sdk/sdk_composition.h"
#include "services/analytics/analytics_faults.h"
#include "services/analytics/firebase_analytics_stand_in.h"
#include "services/analytics/game_analytics_stand_in.h"
#include "services/attribution/adjust_stand_in.h"
#include "services/facebook/facebook_stand_in.h"

namespace kesto {

void ComposeAnalytics(SdkParts& sdk) {
  const auto faults = LoadAsset<AnalyticsFaults>("services/analytics");
  Services().Bind<IFirebaseAnalytics>(
      std::make_shared<FirebaseAnalyticsStandIn>(faults.firebaseAnalyticsFails));
  Services().Bind<ICrashlytics>(std::make_shared<CrashlyticsStandIn>(faults.crashlyticsFails));
  Services().Bind<IGameAnalytics>(std::make_shared<GameAnalyticsStandIn>(faults.gameAnalyticsFails));
  Services().Bind<IFacebook>(
      std::make_shared<FacebookStandIn>(LoadAsset<FacebookStandIn::Settings>("services/facebook")));
  Services().Bind<IAdjust>(
      std::make_shared<AdjustStandIn>(LoadAsset<AdjustStandIn::Settings>("services/adjust")));

  // Registered here because ComposeSdk loads the step graph after this function has run.
  sdk.steps.RegisterKind<FacebookSDKInitializationStep>();
  sdk.steps.RegisterKind<FirebaseAnalyticsInitializationStep>();
  sdk.steps.RegisterKind<GameAnalyticsSDKInitializationStep>();

  sdk.modules.Add<AnalyticsSettingsInstaller>("settings/modules/analytics");
  sdk.modules.Add<AttributionSettingsInstaller>("settings/modules/attribution");
}

}  // namespace kesto
