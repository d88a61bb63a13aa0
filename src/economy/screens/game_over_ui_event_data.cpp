/*
 * Packs the outcome of a game into a flat list of texts for a UI event. The constructor gathers
 * the values, and ToStringArray picks and orders those that the type needs. Receivers get
 * positions without names, so changing the order or number of texts changes what each position
 * means.
 */
#include "economy/screens/game_over_ui_event_data.h"

#include <utility>

#include "core/util/kesto_extensions.h"
#include "engine/base/text.h"

namespace kesto {

// The texts are taken by value and moved into the fields, so temporaries are not copied.
// Neighbouring parameters often share a type, so the order of the arguments alone decides which
// field each one fills.
GameOverUIEventData::GameOverUIEventData(GameOverType type, int score, int bestScore, int rewardAmount,
                                         int rewardContentItemID, float duration, bool rewardedWatched,
                                         bool skip, float autoCloseSeconds, std::string retryButtonText,
                                         std::string rejectButtonText, std::string adWatchButtonText,
                                         std::string rejectOfferButtonText, std::string continueButtonText)
    : gameOverType(type),
      retryButtonText(std::move(retryButtonText)),
      rejectButtonText(std::move(rejectButtonText)),
      adWatchButtonText(std::move(adWatchButtonText)),
      rejectOfferButtonText(std::move(rejectOfferButtonText)),
      continueButtonText(std::move(continueButtonText)),
      duration(duration),
      autoCloseSeconds(autoCloseSeconds),
      score(score),
      bestScore(bestScore),
      rewardAmount(rewardAmount),
      rewardContentItemID(rewardContentItemID),
      rewardedWatched(rewardedWatched),
      skip(skip) {}

EventData UIEventUtility::ToStringArray(const GameOverUIEventData& data) {
  using KestoExtensions::ToInvariantFixedPointString;
  const std::string score = std::to_string(data.score), bestScore = std::to_string(data.bestScore);
  switch (data.gameOverType) {
    case GameOverType::Retry: {
      EventData texts{ToInvariantFixedPointString(data.duration), data.retryButtonText,
                      data.rejectButtonText};
      // The scores go in front and shift the rest. A score of 0 gives five texts with the duration
      // third, while -1 gives three with the duration first.
      if (data.score >= 0) texts.insert(texts.begin(), {score, bestScore});
      return texts;
    }
    case GameOverType::Failed:
    // Both types share one layout of nine texts, and the sixth tells them apart. A negative score
    // is sent here as it is.
    case GameOverType::Passed:
      return {score,
              bestScore,
              data.adWatchButtonText,
              data.rejectOfferButtonText,
              data.continueButtonText,
              BoolText(data.gameOverType == GameOverType::Passed),
              BoolText(data.rewardedWatched),
              BoolText(data.skip),
              ToInvariantFixedPointString(data.autoCloseSeconds)};
  }
  // Reached only by a value outside the cases above, which yields no texts.
  return {};
}

}  // namespace kesto
