#pragma once

#include "core/ad_waits/rewarded_ad_watch.h"
#include "engine/ui/label.h"
#include "example/economy/interfaces.h"

namespace kesto::example {

// The end of a level: pays its reward, multiplied for a rewarded ad, offers an interstitial otherwise,
// reports the level to the SDK and returns the game to the main menu.
class KestoResultScreen final : public IKestoResultScreen {
 public:
  // Set by the template.
  Ref<ui::Label> coinAmountText, earnAmountText, multipliedEarnAmountText;
  Ref<SceneObject> passedLook, failedLook;
  bool handleInterstitialAds = true;
  int multiplier = 3;

  KestoResultScreen();

  void Setup(bool success, int levelNo, int levelID) override;
  void OnRewardedButtonClicked() override;
  void OnRejectOfferButtonClicked();
  void CloseScreen() override;

 private:
  void Collect();
  Routine WaitForInterstitialCompleted();
  void ReturnToMainMenu();

  RewardedAdWatch _rewardedAd;
  int _baseReward = 0, _levelID = 1;
  bool _levelPassed = false, _rewardMultiplied = false;
  bool _offerOpen = false;  // Until the reward is paid, which happens once.
};

}  // namespace kesto::example
