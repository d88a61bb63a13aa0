/*
 * Starts the analytics services, with one step for each of three services. The Firebase and
 * GameAnalytics steps configure their service and finish within InternalStep, while the Facebook
 * step finishes only when the activation calls back.
 */
#include "analytics/service_steps.h"

#include "analytics/adaptors/facebook_analytics_adaptor.h"
#include "core/host/kesto_version_info.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/game_analytics.h"

namespace kesto {

void FacebookSDKInitializationStep::InternalStep() {
  // FinalizeStep is left to the callback; finishing here would release whatever waits for this
  // step too early.
  ActivateFacebookApp({this, [this] { FinalizeStep(); }});
}

void FirebaseAnalyticsInitializationStep::InternalStep() {
  Log::Info("[TRACK] Firebase Adaptor Initialized");
  auto& firebase = Service<IFirebaseAnalytics>();
  firebase.SetUserProperty("sdk_version", KestoVersionInfo::KestoGameSDKVersion);
  firebase.SetUserProperty("current_app_version", ThisDevice().applicationVersion);
  FinalizeStep();
}

void GameAnalyticsSDKInitializationStep::InternalStep() {
  auto& gameAnalytics = Service<IGameAnalytics>();
  // GameAnalytics takes the build as configuration, which has to be given before Initialize.
  gameAnalytics.SetBuildAllPlatforms(ThisDevice().applicationVersion);
  gameAnalytics.Initialize();
  FinalizeStep();
}

}  // namespace kesto
