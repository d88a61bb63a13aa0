/*
 * Shows an interstitial after a result and calls `leave` once on whichever path is taken: at once
 * if none is shown, right after the request without `waits`, or when the ad has finished.
 */
#include "core/ad_waits/result_interstitial.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/log.h"

namespace kesto {

Routine ShowResultInterstitial(bool waits, std::function<void()> leave) {
  // Listener, flag and subscription all live in the coroutine, so the listener cannot outlast the
  // flag it sets.
  Referable subscription;
  bool finished = false;
  const IAdManager::OnInterstitialAdFinished listener(
      &subscription, [&](const std::string&, const std::string&) {
        finished = true;
        Log::Info("Result Screen: Finished wathcing interstitial ad");
      });
  // Subscribed before the ad is asked for, or an end reported during that call would be missed.
  Sdk().AdManager().SubscribeInterstitialAdFinished(listener);
  if (!Sdk().AdManager().ShowInterstitialAd()) {
    Log::Info("Result Screen: Skip Interstitial ad showing");
    leave();
    co_return;
  }

  // Without waiting, the screen is left before the interstitial is told of.
  if (!waits) {
    leave();
    Log::Info("Result Screen: Show Interstitial ad");
    co_return;
  }
  Log::Info("Waiting for interstitial dismiss.");
  Log::Info("Result Screen: Show Interstitial ad");
  co_await Until([&] { return finished; });
  Log::Info("Interstitial Ad Finished.");
  leave();
}

}  // namespace kesto
