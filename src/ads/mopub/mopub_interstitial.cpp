/*
 * Keeps one interstitial loaded ahead of time and reports each stage of its life to the ad
 * manager. Every load goes through Request, which does nothing if an ad is ready or on its way,
 * and which may put itself off for some seconds. The service's events close the loop: a failure,
 * an expiry or a dismissal ends in another Request, while a successful load resets the retry
 * delay. The context given to Show is remembered and attached to the callbacks that follow.
 */
#include "ads/mopub/mopub_interstitial.h"

#include "ads/mopub/ad_statistics.h"
#include "core/host/sdk.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/clock.h"
#include "services/mediation/mopub.h"

namespace kesto {

constexpr auto kType = AdvertisementData::AdType::InterstitialAd;

// The request time starts at construction, so the first interval logged by Request is counted from
// there.
MopubInterstitial::MopubInterstitial(IMoPub& mopub, std::string unit)
    : _mopub(mopub), _interstitialAdUnitId(std::move(unit)), _lastInterstitialRequest(Time().UnixMs()) {}

// Gives the context of the latest Show, so callbacks about requesting or loading the next ad still
// carry the previous one. The load is atomic because impressions read this on the service's
// background thread while Show may be storing a new value.
std::string MopubInterstitial::ContextName() const {
  return std::string(EnumName(_lastShownInterstitialContext.load()));
}

void MopubInterstitial::ListenToService() {
  _mopub.OnInterstitialShownEvent.Add(this, &MopubInterstitial::OnShown);
  _mopub.OnInterstitialFailedEvent.Add(this, &MopubInterstitial::OnFailed);
  _mopub.OnInterstitialLoadedEvent.Add(this, &MopubInterstitial::OnLoaded);
  _mopub.OnInterstitialClickedEvent.Add(this, &MopubInterstitial::OnClicked);
  _mopub.OnInterstitialExpiredEvent.Add(this, &MopubInterstitial::OnExpired);
  _mopub.OnInterstitialDismissedEvent.Add(this, &MopubInterstitial::OnDismissed);
}

void MopubInterstitial::LoadFirst() {
  Request(CoolOff("secondsBeforeLoadingFirstInterstitial", "interstitial"));
}

// An exception from the service counts as not ready, so Request goes on to load an ad instead of
// failing.
bool MopubInterstitial::IsReady() const {
  try {
    return _mopub.IsInterstitialReady(_interstitialAdUnitId);
  } catch (const std::exception&) {
    return false;
  }
}

void MopubInterstitial::Show(InterstitialAdContext context) {
  // Stored before the service is called, since the events that the show sets off read it through
  // ContextName.
  _lastShownInterstitialContext = context;
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoReadyShow adUnitID: {}", _interstitialAdUnitId);
  _mopub.ShowInterstitialAd(_interstitialAdUnitId);
}

// A cool-off other than 0 sends nothing now; it calls Request(0) later, which repeats the check
// for a ready or loading ad. If two waits overlap, the first to end sends the request and the
// second finds the unit loading or ready and stops.
void MopubInterstitial::Request(int coolOff) {
  const bool ready = IsReady();
  Log::Info("[CONSENT] Requesting interstitial with consent status: {}",
            EnumName(_mopub.CurrentConsentStatus()));
  Log::Info("[MOPUB AD PROVIDER] Request Interstitial Start. cooloff:{}, int ready: {}, int loading: {}",
            coolOff, BoolText(ready), BoolText(_interstitialAdLoading));
  if (ready || _interstitialAdLoading) {
    Log::Info("[MOPUB AD PROVIDER] Interstitial Ad loaded or currently loading");
    return;
  }
  if (coolOff != 0) {
    Log::Info("[MOPUB AD PROVIDER] Interstitial Cool Off, will delay.");
    Log::Info("[MOPUB AD PROVIDER] Delaying Interstitial Ad request for {} seconds", coolOff);
    CallAfterRealTime(*this, coolOff, [this] { Request(0); });
    return;
  }

  // The exchange stores the new time and gives back the old one: requests 12500 ms apart are
  // logged as 12.5 seconds.
  const int64_t now = Time().UnixMs();
  Log::Info("[MOPUB AD PROVIDER] Requesting Interstitial Ad after {} seconds delaying",
            static_cast<double>(now - std::exchange(_lastInterstitialRequest, now)) / 1000);
  const std::string keywords = TargetingKeywords(kType);
  Sdk().AdManager().CallbackInterstitialAdRequested(ContextName(), _interstitialAdUnitId, keywords);
  _mopub.RequestInterstitialAd(_interstitialAdUnitId, keywords);
  Log::Info("[MOPUB AD PROVIDER] Mopub Interstitial Requested");
  _interstitialAdLoading = true;
}

void MopubInterstitial::OnLoaded(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoLoaded adUnitID: {}", unit);
  // Only a load clears the count, so the waits keep growing over failures in a row.
  _retryDelay.Reset();
  RecordRequestStatus(kType, true);
  // Before the listeners: were one of them to throw, the unit would count as loading for ever.
  _interstitialAdLoading = false;
  Sdk().AdManager().CallbackInterstitialAdLoaded(ContextName(), unit);
}

void MopubInterstitial::OnFailed(const std::string& unit, const std::string& error) {
  // Has to be cleared before Request below, which would otherwise take the failed load for one
  // still running and return.
  _interstitialAdLoading = false;
  const int delay = _retryDelay.Next();
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoFailed adUnitID: {}, error: {}", unit, error);
  Log::Info("[MOPUB AD PROVIDER] - interstitial ad request in {} seconds", delay);
  RecordRequestStatus(kType, false);
  Sdk().AdManager().CallbackInterstitialAdFailed(ContextName(), unit, error);
  Sdk().AdManager().CallbackInterstitialAdFinished(ContextName(), unit);
  // The first failure after a load waits 4 seconds and the second in a row 8. The wait happens
  // inside Request, so this handler returns at once.
  Request(delay);
}

void MopubInterstitial::OnShown(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoShown adUnitID: {}", unit);
}

void MopubInterstitial::OnClicked(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoClicked adUnitID: {}", unit);
  Sdk().AdManager().CallbackInterstitialAdClicked(ContextName(), unit);
}

void MopubInterstitial::OnExpired(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoExpired(Dismissed) adUnitID: {}", unit);
  Sdk().AdManager().CallbackInterstitialAdExpired(ContextName(), unit);
  // An expired ad was never dismissed, so the finished callback is raised here to close its cycle
  // as a failure or a dismissal does.
  Sdk().AdManager().CallbackInterstitialAdFinished(ContextName(), unit);
  Request(0);
}

void MopubInterstitial::OnDismissed(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnInterstitialVideoDismissed(Dismissed) adUnitID: {}", unit);
  IAdManager& ads = Sdk().AdManager();
  ads.CallbackInterstitialAdDismissed(ContextName(), unit);
  ads.CallbackInterstitialAdFinished(ContextName(), unit);
  // An interstitial shown in place of a rewarded ad also raises the rewarded callback, so that
  // listeners waiting on that side hear of its end.
  if (_lastShownInterstitialContext == InterstitialAdContext::InsteadOfRewarded) {
    ads.CallbackRewardedAdRewarded(ContextName(), unit, false);
  }
  // With remote configuration off the cool-off is 0 and the next ad is requested straight away.
  Request(CoolOff("secondsBeforeLoadingNextInterstitial", "interstitial"));
}

}  // namespace kesto
