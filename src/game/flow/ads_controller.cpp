/*
 * Guards the SDK's ads and keeps at most one reward callback waiting. Interstitials and banners
 * give way to a log line while the dev mod is on; rewarded ads do not check it. A rewarded request
 * stores its callback, and the two events subscribed in OnStart decide, through _rewardedAdIsUp,
 * when it is withdrawn.
 */
#include "game/flow/ads_controller.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/scenery/dev_mod_controller.h"

namespace kesto::tow {
namespace {

bool InDevMod() { return DevModController::instance && DevModController::instance->DevMod(); }

}  // namespace

void AdsController::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return;
}

void AdsController::OnStart() {
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeRewardedAdTriggered({this, [this](const auto&...) { _rewardedAdIsUp = true; }});
  ads.SubscribeRewardedAdFinished({this, &AdsController::OnRewardedAdFinished});
}

void AdsController::GetInterstitial() {
  if (InDevMod()) return Log::Info("DevModOpen");
  if (!Sdk().AdManager().InterstitialAdReadyToShow()) return Log::Info("InterstitialAdNotReady");
  Log::Info("InterstitialAdStarted");
  Sdk().AdManager().ShowInterstitialAd();
}

void AdsController::GetBanner() {
  if (InDevMod()) return Log::Info("DevModOpen");
  Sdk().AdManager().ShowBannerAd(MoPubBase::AdPosition::BottomCenter, MoPubBase::MaxAdSize::Width320Height50);
}

bool AdsController::RewardedReadyToShow() { return Sdk().AdManager().RewardedAdReadyToShow(false); }

void AdsController::GetRewarded(const OnRewardedAdRewarded& rewarded, const std::string& context,
                                const std::string&, RewardedType rewardedType) {
  if (rewardedType < RewardedType::SkipLevel || rewardedType > RewardedType::SkinRewarded) return;
  // The new callback takes the place of the old one, which is withdrawn, so a second request
  // before the first ad has finished leaves only the later screen to be rewarded.
  UnSubRewarded(std::exchange(_waiting, rewarded));
  Sdk().AdManager().ShowRewardedAd(context, false);
  Sdk().AdManager().SubscribeRewardedAdRewarded(rewarded);
}

// Leaves _waiting as it is, so the end of the ad withdraws the same callback once more.
void AdsController::UnSubRewarded(const OnRewardedAdRewarded& rewarded) {
  Sdk().AdManager().UnsubscribeRewardedAdRewarded(rewarded);
}

// A failed load finishes too, which must not cost the player the reward of an ad that is still running.
void AdsController::OnRewardedAdFinished(const std::string&, const std::string&, bool isSecondary) {
  // isSecondary is tested first, so that a finish of the secondary unit leaves the flag set for
  // the ad still running.
  if (!isSecondary && std::exchange(_rewardedAdIsUp, false)) UnSubRewarded(std::exchange(_waiting, {}));
}

}  // namespace kesto::tow
