/*
 * Works out how many seconds an ad load has to wait, either after repeated failures or by remote
 * setting.
 */
#include "ads/mopub/load_delays.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "engine/base/log.h"

namespace kesto {

int RetryDelay::Next() {
  constexpr int kFirstSeconds = 4, kMaxDoublings = 4;
  const int seconds = kFirstSeconds << _failCount;
  // The count stops at 4, so the shift never goes beyond 4 << 4 = 64.
  if (_failCount < kMaxDoublings) ++_failCount;
  return seconds;
}

int CoolOff(std::string_view remoteKey, std::string_view adKind) {
  if (!Sdk().KestoGlobalConfig().abTestingEnabled) return 0;
  const int seconds = Sdk().ABTestingManager().GetInt(remoteKey);
  Log::Info("[MOPUB AD PROVIDER] delaying loading of the {} for {} seconds..", adKind, seconds);
  return seconds;
}

}  // namespace kesto
