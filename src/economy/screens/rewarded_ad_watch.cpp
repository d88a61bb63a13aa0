#include "economy/screens/rewarded_ad_watch.h"

#include <utility>

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"

namespace kesto {

void RewardedAdWatch::Show(std::string context, bool grantAtOnce) {
  Cancel();
  _context = std::move(context);
  _awaited = true;
  _rewarded = _finished = false;
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeRewardedAdRewarded({this, &RewardedAdWatch::HearReward});
  ads.SubscribeRewardedAdFinished({this, &RewardedAdWatch::HearEnd});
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
}

void RewardedAdWatch::HearReward(const std::string& context, const std::string&, bool) {
  const bool byInterstitial = context == EnumName(InterstitialAdContext::InsteadOfRewarded);
  if (byInterstitial || !ownContextOnly || context == _context) Reward();
  if (byInterstitial) Finish();
}

void RewardedAdWatch::HearEnd(const std::string& context, const std::string&, bool) {
  if (!ownContextOnly || context == _context) Finish();
}

void RewardedAdWatch::Reward() {
  if (!std::exchange(_rewarded, true) && onRewarded) onRewarded();
}

void RewardedAdWatch::Finish() {
  if (!std::exchange(_finished, true) && onFinished) onFinished();
}

}  // namespace kesto
