/*
 * Runs two start-up steps as chains of asynchronous Firebase calls, each ending in FinalizeStep.
 * The second chain sets defaults, fetches and activates, and each callback starts the next call,
 * which keeps the order without blocking a thread. The callbacks capture this, so a step must
 * outlive its pending calls.
 */
#include "core/steps/firebase_steps.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/remote_config/ab_testing_settings.h"
#include "engine/base/log.h"
#include "engine/runtime/container.h"
#include "services/firebase/firebase_app.h"
#include "services/remote_config/firebase_remote_config.h"

namespace kesto {

void FirebaseSDKInitializationStep::InternalStep() {
  Service<IFirebaseApp>().CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      Service<IFirebaseApp>().CreateDefaultInstance();
      Log::Info("[TRACK] Firebase SDK Initialized");
    } else {
      Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    // Outside both branches, so that dependants are released whatever the status.
    FinalizeStep();
  });
}

void FirebaseABTestingInitializationStep::InternalStep() {
  TypedConfigValues defaults = Sdk().ABTestingManager().GetSettings().GetAllDefaultValues();
  Service<IFirebaseRemoteConfig>().SetDefaultsAsync(std::move(defaults), [this](bool) {
    Log::Info("Firebase defaults setted async.");
    Fetch();
  });
}

void FirebaseABTestingInitializationStep::Fetch() {
  Log::Info("Firebase fetching started.");
  // Zero is the accepted age of cached values, so the fetch asks for fresh ones.
  Service<IFirebaseRemoteConfig>().FetchAsync(std::chrono::seconds(0), [this](bool) {
    Log::Info("Firebase fetching finished.");
    Activate();
  });
}

void FirebaseABTestingInitializationStep::Activate() {
  Log::Info("Firebase activating started.");
  Service<IFirebaseRemoteConfig>().ActivateAsync([this](bool) {
    Log::Info("Firebase fetched values activation finished.");
    FinalizeStep();
  });
}

}  // namespace kesto
