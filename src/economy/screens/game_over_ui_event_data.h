#pragma once

#include <string>

#include "core/modules/module.h"

namespace kesto {

enum class GameOverType { Retry, Failed, Passed };

// What the UI event OnGameOver tells of.
struct GameOverUIEventData {
  GameOverUIEventData(GameOverType type, int score, int bestScore, int rewardAmount, int rewardContentItemID,
                      float duration, bool rewardedWatched, bool skip, float autoCloseSeconds,
                      std::string retryButtonText, std::string rejectButtonText,
                      std::string adWatchButtonText, std::string rejectOfferButtonText,
                      std::string continueButtonText);

  GameOverType gameOverType;
  std::string retryButtonText, rejectButtonText, adWatchButtonText, rejectOfferButtonText, continueButtonText;
  float duration, autoCloseSeconds;
  int score, bestScore;  // A retry with a negative score has none to show.
  int rewardAmount, rewardContentItemID;
  bool rewardedWatched, skip;
};

namespace UIEventUtility {
// The event's texts, whose layout depends on the type. The reward does not travel.
EventData ToStringArray(const GameOverUIEventData& data);
}  // namespace UIEventUtility

}  // namespace kesto
