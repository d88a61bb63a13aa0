/*
 * Waits for one rewarded ad and passes on its reward and its end. Begin drops an earlier wait and
 * subscribes to three events of the ad module; Cancel and Finish both unsubscribe, but only Finish
 * calls _onFinished.
 */
#include "example/economy/screens/rewarded_ad_wait.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/enum_names.h"

namespace kesto::example {

void RewardedAdWait::Begin(Listener<> onReward, Listener<> onFinished) {
  Cancel();
  _onReward = std::move(onReward);
  _onFinished = std::move(onFinished);
  _waiting = true;
  IAdManager& ads = Sdk().AdManager();
  // Noted at the start, so that OnFinished can ignore a failed load when an ad was ready, yet end
  // the wait on one when there was none.
  _hadAd = ads.RewardedAdReadyToShow(false);
  ads.SubscribeRewardedAdRewarded({this, &RewardedAdWait::OnRewarded});
  ads.SubscribeRewardedAdFailed({this, &RewardedAdWait::OnLoadFailed});
  ads.SubscribeRewardedAdFinished({this, &RewardedAdWait::OnFinished});
}

void RewardedAdWait::Cancel() {
  if (!std::exchange(_waiting, false)) return;
  IAdManager& ads = Sdk().AdManager();
  ads.UnsubscribeRewardedAdRewarded({this, &RewardedAdWait::OnRewarded});
  ads.UnsubscribeRewardedAdFailed({this, &RewardedAdWait::OnLoadFailed});
  ads.UnsubscribeRewardedAdFinished({this, &RewardedAdWait::OnFinished});
}

void RewardedAdWait::Simulate() {
  if (_waiting) _onReward();
  Finish();
}

void RewardedAdWait::OnRewarded(const std::string& context, const std::string&, bool) {
  _onReward();
  // An interstitial in the rewarded ad's place ends the wait as soon as it is rewarded.
  if (context == EnumName(InterstitialAdContext::InsteadOfRewarded)) Finish();
}

void RewardedAdWait::OnLoadFailed(const std::string&, const std::string&) { _loadFailed = true; }

void RewardedAdWait::OnFinished(const std::string&, const std::string&, bool) {
  // The ad module reports every failed load as finished too, which says nothing of the ad on screen.
  if (std::exchange(_loadFailed, false) && _hadAd) return;
  Finish();
}

void RewardedAdWait::Finish() {
  if (!_waiting) return;
  // Comes before the callback, so that another end reported during it finds _waiting false and is
  // ignored.
  Cancel();
  _onFinished();
}

}  // namespace kesto::example
