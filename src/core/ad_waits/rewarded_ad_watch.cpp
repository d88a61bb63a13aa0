/*
 * Follows a rewarded ad through the ad manager's events and turns them into at most one reward and
 * one end. Show resets the state, subscribes and asks for the ad; the listeners then decide which
 * events belong to this wait. `_onScreen` tells them what is playing, and the outcome is kept
 * until TakeOutcome collects it.
 */
#include "core/ad_waits/rewarded_ad_watch.h"

#include <utility>

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"

namespace kesto {

void RewardedAdWatch::Show(std::string context, bool grantAtOnce) {
  // Asked before the ad is shown, because `_onScreen` follows from it and the listeners may need
  // that during ShowRewardedAd. A ready ad counts as an interstitial until the triggered event
  // says otherwise.
  const bool ready = Sdk().AdManager().RewardedAdReadyToShow(false);
  _context = context;
  // Only a real rewarded ad reports that it was triggered.
  _onScreen = ready ? OnScreen::Interstitial : OnScreen::Nothing;
  _rewardGained = _adFinished = _loadFailed = false;
  Subscribe();
  if (grantAtOnce && !grantsAfterAsking) GrantAtOnce();
  Sdk().AdManager().ShowRewardedAd(context, false);
  if (grantAtOnce && grantsAfterAsking) GrantAtOnce();
  // Does nothing after a grant at once, as Finish has then already run.
  if (!ready && endsWithoutAd) Finish();
}

void RewardedAdWatch::GrantAtOnce() {
  // The reward comes first, so that TakeOutcome called from `onFinished` already answers true.
  Reward();
  Finish();
}

std::optional<bool> RewardedAdWatch::TakeOutcome() {
  // Nothing is returned both before the end and when no wait is under way, so an outcome can be
  // taken only once.
  if (!IsAwaited() || !_adFinished) return std::nullopt;
  Cancel();
  return _rewardGained;
}

void RewardedAdWatch::Subscribe() {
  IAdManager& ads = Sdk().AdManager();
  // Replacing the old Referable ends the listeners of an earlier Show, which would otherwise act
  // on the new wait.
  Referable* owner = &_subscriptions.emplace();
  ads.SubscribeRewardedAdTriggered(
      {owner, [this](const std::string&, const std::string&) { _onScreen = OnScreen::RewardedAd; }});
  ads.SubscribeRewardedAdRewarded(
      {owner, [this](const std::string& context, const std::string&, bool) { HearReward(context); }});
  ads.SubscribeRewardedAdFailed(
      {owner, [this](const std::string&, const std::string&) { _loadFailed = true; }});
  ads.SubscribeRewardedAdFinished({owner, [this](const std::string& context, const std::string&,
                                                 bool secondary) { HearEnd(context, secondary); }});
  const auto hearFailure = [this](const std::string&, const std::string&, const std::string&) {
    // A failure ends the wait only while an interstitial is taken to be on screen, and grants no
    // reward.
    if (_onScreen == OnScreen::Interstitial && standInEnds) Finish();
  };
  ads.SubscribeInterstitialAdFailed({owner, hearFailure});
}

void RewardedAdWatch::HearReward(const std::string& context) {
  // An interstitial reports this context instead of the one given to Show, so `ownContextOnly`
  // must not filter it out.
  const bool byInterstitial = context == EnumName(InterstitialAdContext::InsteadOfRewarded);
  if (byInterstitial || !ownContextOnly || context == _context) Reward();
  if (byInterstitial && standInEnds) Finish();
}

// Every failed load and every expiry, of either unit, is reported as an end too. Taking one for the end of
// the ad on screen would cost the player the reward.
void RewardedAdWatch::HearEnd(const std::string& context, bool secondary) {
  // A failed load marks the next end as its own. If a load fails while the rewarded ad plays, the
  // end that follows is skipped and clears the mark, and the next primary end finishes the wait.
  // The exchange stands first so that the mark is cleared for a secondary unit too.
  const bool ofAnotherAd = std::exchange(_loadFailed, false) || secondary;
  if (_onScreen == OnScreen::Interstitial || (_onScreen == OnScreen::RewardedAd && ofAnotherAd)) return;
  if (!ownContextOnly || context == _context) Finish();
}

void RewardedAdWatch::Reward() {
  // The flag is set before the callback runs, so a callback that leads back here cannot grant
  // twice. Finish does the same.
  if (!std::exchange(_rewardGained, true) && onRewarded) onRewarded();
}

void RewardedAdWatch::Finish() {
  if (IsAwaited() && !std::exchange(_adFinished, true) && onFinished) onFinished();
}

}  // namespace kesto
