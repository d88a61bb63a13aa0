#pragma once

#include <string>

#include "core/modules/module.h"

namespace kesto {

enum class GameOverType { Retry, Failed, Passed };

// What the UI event OnGameOver tells of.
struct GameOverUIEventData {
  GameOverType gameOverType = GameOverType::Retry;
  int score = 0, bestScore = 0;  // A retry with a negative score has none to show.
  int rewardAmount = 0, rewardContentItemID = 0;
  float duration = 0;
  bool rewardedWatched = false, skip = false;
  float autoCloseSeconds = 0;
  std::string retryButtonText, rejectButtonText, adWatchButtonText, rejectOfferButtonText, continueButtonText;
};

namespace UIEventUtility {
// The event's texts, whose layout depends on the type. The reward does not travel.
EventData ToStringArray(const GameOverUIEventData& data);
}  // namespace UIEventUtility

}  // namespace kesto
