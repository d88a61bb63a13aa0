#pragma once

#include <string>

#include "engine/base/listener_list.h"
#include "engine/scene/behaviour.h"

namespace kesto::tow {

enum class RewardedType { SkipLevel, LevelEnd, ShopReward, SpecialRewarded, SkinRewarded };

// With the context, the ad unit id and whether that is the secondary unit.
using OnRewardedAdRewarded = Listener<const std::string&, const std::string&, bool>;

// The reward callbacks of one screen, which passes it wherever a single callback is asked for. The screen
// is in it while it is enabled, so a reward never reaches a screen that is gone.
class RewardEvent : public Referable, public ListenerList<const std::string&, const std::string&, bool> {
 public:
  operator OnRewardedAdRewarded() { return {this, &RewardEvent::Raise}; }
};

// The game's use of the SDK's ad module. The creative build shows neither banners nor interstitials.
class AdsController : public Behaviour {
 public:
  static inline Ref<AdsController> Instance;

  void GetInterstitial();
  void GetBanner();

  bool RewardedReadyToShow();
  // `rewarded` is called if the ad is watched to its end, and is dropped when the ad is over.
  // The ad unit is always the primary one, whatever `adUnitID` says.
  void GetRewarded(const OnRewardedAdRewarded& rewarded, const std::string& context,
                   const std::string& adUnitID, RewardedType rewardedType);
  void UnSubRewarded(const OnRewardedAdRewarded& rewarded);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnRewardedAdFinished(const std::string& context, const std::string& adUnitID, bool isSecondary);

  // The callback of the ad last asked for.
  OnRewardedAdRewarded _waiting;
  // That ad is a rewarded one, and not an interstitial in its place.
  bool _rewardedAdIsUp = false;
};

}  // namespace kesto::tow
