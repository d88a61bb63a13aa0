#include "economy/screens/rewarded_ad_watch.h"

#include <utility>

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"

namespace kesto {

void RewardedAdWatch::Show(std::string context, bool grantAtOnce) {
  Cancel();
  _context = std::move(context);
  _awaited = true;
  _rewarded = _finished = _loadFailed = false;
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeRewardedAdRewarded({this, &RewardedAdWatch::HearReward});
  ads.SubscribeRewardedAdFinished({this, &RewardedAdWatch::HearEnd});
  ads.SubscribeRewardedAdFailed({this, &RewardedAdWatch::HearLoadFailure});
  if (grantAtOnce) {
    Reward();
    Finish();
  }
  const bool ready = ads.RewardedAdReadyToShow(false);
  ads.ShowRewardedAd(_context, false);
  if (!ready) Finish();
}

std::optional<bool> RewardedAdWatch::TakeOutcome() {
  if (!_awaited || !_finished) return std::nullopt;
  Cancel();
  return _rewarded;
}

void RewardedAdWatch::Cancel() {
  if (!std::exchange(_awaited, false)) return;
  Sdk().AdManager().UnsubscribeRewardedAdRewarded({this, &RewardedAdWatch::HearReward});
  Sdk().AdManager().UnsubscribeRewardedAdFinished({this, &RewardedAdWatch::HearEnd});
  Sdk().AdManager().UnsubscribeRewardedAdFailed({this, &RewardedAdWatch::HearLoadFailure});
}

void RewardedAdWatch::HearReward(const std::string& context, const std::string&, bool) {
  const bool byInterstitial = context == EnumName(InterstitialAdContext::InsteadOfRewarded);
  if (byInterstitial || !ownContextOnly || context == _context) Reward();
  if (byInterstitial) Finish();
}

void RewardedAdWatch::HearEnd(const std::string& context, const std::string&, bool secondary) {
  // A failed load is reported as an end too, but never of the ad on screen. Loads are bound to be failing
  // while an interstitial stands in, and taking one for the end would cost the player the reward.
  if (std::exchange(_loadFailed, false) || secondary) return;
  if (!ownContextOnly || context == _context) Finish();
}

void RewardedAdWatch::Reward() {
  if (!std::exchange(_rewarded, true) && onRewarded) onRewarded();
}

void RewardedAdWatch::Finish() {
  if (!std::exchange(_finished, true) && onFinished) onFinished();
}

}  // namespace kesto
