#pragma once

#include <string>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "engine/ui/label.h"
#include "example/economy/interfaces.h"

namespace kesto::example {

// After a failure: offers a second chance, or a skip, for a rewarded ad while a countdown runs. It ends once,
// in the state CoreGame or MainMenu.
class KestoRetryScreen final : public IKestoRetryScreen {
 public:
  using RewardType = example::RewardType;

  // Set by the template.
  int countDownTotalSeconds = 8;  // Of game time.
  Ref<ui::Image> durationFGImage;
  Ref<ui::Label> rewardedText, middleText;

  KestoRetryScreen();

  void Setup(int level, RewardType rewardType) override;
  void OnRewardedButtonClicked() override;
  void OnRejectButtonClicked();
  void CloseScreen() override;

 private:
  void OnUpdate() override;

  Routine RetryCountdown();
  void OnInterstitialFinished(const std::string& context, const std::string& adUnitID);
  void End(bool continueGame);
  void StopWaiting();

  RewardedAdWatch _rewardedAd;
  bool _offerOpen = false, _waitingForInterstitial = false;
  int _level = 0;
  RewardType _rewardType = RewardType::Revive;
};

}  // namespace kesto::example
