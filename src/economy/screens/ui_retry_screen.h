#pragma once

#include <string>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "core/modules/game_state_module.h"
#include "engine/ui/controls/button.h"

namespace kesto {

// A second chance after a failed level, for a rewarded ad, while a countdown runs. It answers through the
// game state: AdBreak during the ad, then CoreGame or GameOverVictory; GameOverDefeat without the reward.
class UIRetryScreen final : public Behaviour {
 public:
  enum class RetryScreenActionType { ContinuePlaying, SkipLevel };

  UIRetryScreen();

  // Does not wait for the ad.
  bool developmentMode = false;
  RetryScreenActionType actionType = RetryScreenActionType::ContinuePlaying;
  Ref<ui::Label> scoreText, bestScoreText;  // Optional.
  std::string scorePrefixText, scoreSuffixText, bestScorePrefixText, bestScoreSuffixText;
  Ref<ui::Label> retryButtonText, rejectButtonText, durationText;
  Ref<ui::Image> durationFGImage;
  Ref<ui::Rect> counterContainer;
  Ref<ui::Button> rewardedAdButton, rejectOfferButton;

  // From now on it follows the level's progress, from which a continued level resumes. Call it before the
  // level: a screen that has never been shown has not started.
  void InitializeRetryScreen();
  // Ends the game at once when no ad is ready. The duration is in seconds.
  void Show(int score, int bestScore, int duration, const std::string& retryText,
            const std::string& rejectText);
  // Opens whether or not an ad is ready.
  void ShowNoScore(int duration, const std::string& retryText, const std::string& rejectText);
  Routine RetryCountdown(int secondsLeft);
  void OnRetryButtonClicked();
  void OnRejectButtonClicked();

 private:
  void OnStart() override { InitializeRetryScreen(); }
  void OnUpdate() override;
  void SetScores(const std::string& score, const std::string& bestScore);
  void Open(int duration, const std::string& retryText, const std::string& rejectText);
  void OnAdDismissed(bool rewarded);
  void EndGame() { Close("End game", GameState::GameOverDefeat); }
  void Close(const char* reason, GameState nextState);

  RewardedAdWatch _ad;
  float _levelProgress = 0;
  int _duration = 0;
  bool _initialized = false;
};

}  // namespace kesto
