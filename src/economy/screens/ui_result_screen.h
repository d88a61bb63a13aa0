#pragma once

#include <string>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "engine/ui/controls/button.h"

namespace kesto {

class Camera;

// The end of a level: the score, and the offer to multiply the reward by watching an ad. Whatever the answer,
// it has the UI module collect the reward, shows an interstitial if the rules allow one, reports and advances
// a passed level, and returns to the main menu. Only the first answer to a showing counts.
class UIResultScreen final : public Behaviour {
 public:
  UIResultScreen();

  // Does not wait for the ads.
  bool developmentMode = false;
  // All the labels are optional.
  Ref<ui::Label> scoreText;
  std::string scorePrefixTextSuccess, scorePrefixTextFail, scoreSuffixTextSuccess, scoreSuffixTextFail;
  Ref<ui::Label> bestScoreText;
  std::string bestScorePrefixText, bestScoreSuffixText;
  Ref<ui::Label> rejectOfferButtonText, adWatchButtonText, continueButtonText;
  Ref<ui::Button> rejectOfferButton, adWatchButton, continueButton;
  Ref<SceneObject> RewardContainer;  // Where a UIRewardEntry belongs.
  std::string rewardedAdButtonLabel, continueButtonLabel, rejectOfferButtonLabel;
  // The camera films the world objects for the image.
  Ref<Camera> coinRotateCamera;
  Ref<ui::Image> coinRotateImage;
  Ref<SceneObject> worldObjects;

  void InitializeResultScreen() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }
  // With `skip` the offer is turned down unseen. A negative `autoCloseSeconds` waits for the player.
  void Show(int score, int bestScore, bool success, bool rewardedWatched, bool skip, float autoCloseSeconds);
  void OnAdWatchButtonClicked();
  void OnRejectOfferButtonClicked();
  Routine AutoClose(float seconds);

  // Nothing for an absent button.
  static void SetInteractable(const Ref<ui::Button>& button, bool interactable);
  static void SetButtonActive(const Ref<ui::Button>& button, bool active);

 private:
  void OnStart() override;
  void SetUpButtons(bool offersAd);
  // False when the offer has been answered already.
  bool TakeAnswer();
  void CollectAndLeave();

  RewardedAdWatch _ad;
  bool _initialized = false, _levelPassed = false, _answered = false;
};

}  // namespace kesto
