/*
 * Collects the build number, the install time and a session callback, starts the platform with
 * them and finishes the step when the platform reports that it is initialized. The install time is
 * kept in the preferences, so later launches read back what the first one stored.
 */
#include "core/steps/kesto_sdk_initialization_step.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/kesto_version_info.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"

namespace kesto {
namespace {

int BuildNumber() {
  // A build number that does not parse is sent as 0.
  const std::optional<int> number = ParseInt(Sdk().KestoGlobalConfig().buildNumber);
  if (!number) Log::Warning("Could not fetch build number.");
  return number.value_or(0);
}

int64_t InstallTime() {
  constexpr std::string_view key = KestoSDKInitializationStep::InstallTimeKey;
  // Must be asked before the write below, after which the key exists and a first launch can no
  // longer be told from a later one.
  const bool firstLaunch = !Prefs().Has(key);
  if (firstLaunch) Prefs().SetString(key, std::to_string(KestoPlatformClient::ServerTime()));
  // What was stored is what counts, also on the first launch.
  const std::string text = Prefs().GetString(key);
  const std::optional<int64_t> time = ParseLong(text);
  // A stored text that does not parse is left as it is, and the function answers -1.
  if (!time) {
    Log::Error("\"{}\" can not be parsed. Current string: {}. Exception: not a 64-bit integer", key, text);
  } else if (firstLaunch) {
    Log::Info("Installation time is set to: {}", KestoExtensions::DateText(*time));
  }
  return time.value_or(-1);
}

// Handed to the platform as a function, not as a value, so the session ID and the reachability are
// read anew at each call.
KestoSessionProperties SessionProperties() {
  return {.GameSessionID = Sdk().DataManager().GetTracking().Data().SessionID(),
          .IsOffline = !KestoGameManager::InternetReachable()};
}

}  // namespace

void KestoSDKInitializationStep::InternalStep() {
  // Subscribing comes before Initialize, so the event is not missed even if it is raised during
  // that call.
  KestoPlatform::KestoPlatformInitialized->Add(this, &KestoSDKInitializationStep::OnPlatformInitialized);
  AppProperties properties;
  properties.KestoSDKVersion = KestoVersionInfo::KestoGameSDKVersion;
  properties.BuildNumber = BuildNumber();
  properties.InstallTime = InstallTime();
  KestoPlatform::Initialize(properties, SessionProperties);
}

void KestoSDKInitializationStep::OnPlatformInitialized() {
  KestoPlatform::KestoPlatformInitialized->Remove(this, &KestoSDKInitializationStep::OnPlatformInitialized);
  FinalizeStep();
}

}  // namespace kesto
