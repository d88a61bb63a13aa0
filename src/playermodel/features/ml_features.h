#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/modules/machine_learning_module.h"

namespace kesto {

class CollectionEntry;

// The player's features, computed afresh from the SDK's containers at every call. Main thread only.
// Durations are milliseconds. The backend's weights are fitted to these very sums, so they are made in
// single precision and in stored order. An entry that lacks one of its details is skipped.
class MLFeaturesMVP {
 public:
  static constexpr int MILLISECONDS_IN_ONE_HOUR = 3'600'000;

  // 0 for a number that is no key.
  static float GetFeatureValue(HardcodedFeatureKeys featureKey);
  // The model's weight or threshold for the feature; 0 for a number that is no key.
  static float GetCoef(const ModelConfig& conf, HardcodedFeatureKeys featureKey);

  // The first configuration of the last login reply, or else the default one, which is all zeros.
  static MLConfig MLConfiguration();
  static MLConfig DefaultConfiguration();

  // The player's time per level against all players', in standard deviations from -3 to 3.
  static float ScoreUpto();
  static int LevelsAttemptedUpto();
  static int LevelsFailedUpto();
  static int LevelsCompletedUpto();
  static int LevelsUnknownUpto();
  static int LevelsChurnedUpto();
  // Distinct levels, and at least 1.
  static int LevelsReachedUpto();
  static float AvgDailyLevelsUpto();

  // The start of the first session; the device's time while that has not started.
  static int64_t GetInstallationTime();
  // Of the attempts that started at least `from`, and less than `to`, after the installation time.
  static float PlaytimeWithin(int from, int to);
  static int AttemptedLevelsWithin(int from, int to);
  static int CompletedLevelsWithin(int from, int to);

  static float H1_Playtime();  // An hour at most.
  static float H1_24_Playtime() { return PlaytimeWithin(kHour, kDay); }
  static float D1_Playtime() { return PlaytimeWithin(kDay, 2 * kDay); }
  static int H1_GamePlays() { return AttemptedLevelsWithin(0, kHour); }
  static int H1_24_GamePlays() { return AttemptedLevelsWithin(kHour, kDay); }
  static int D1_GamePlays() { return AttemptedLevelsWithin(kDay, 2 * kDay); }
  static int H1_CompletedLevels() { return CompletedLevelsWithin(0, kHour); }
  static int H1_24_CompletedLevels() { return CompletedLevelsWithin(kHour, kDay); }
  static int D1_CompletedLevels() { return CompletedLevelsWithin(kDay, 2 * kDay); }

  // Ads shown.
  static int InterstitialCountUpto();
  static int RewardedCountUpto();

  static float RevenueUpto(const std::deque<CollectionEntry>& entries);
  static float BannerRevenueUpto();
  static float InterstitialRevenueUpto();
  static float RewardedRevenueUpto();
  static float IAPRevenueUpto();
  // Every call tracks "Total_Revenue_Changed".
  static float TotalRevenueUpto();

  // The ads that were shown and never dismissed: the player left the application during them.
  static std::vector<const CollectionEntry*> InterstitialAdsUserExittedOn();
  static std::vector<const CollectionEntry*> RewardedAdsUserExittedOn();
  // The share of the ads shown on which the player left.
  static float ProbabilityOfAdChurn();
  static float ProbabilityOfInterstitialAdChurn();
  static float ProbabilityOfRewardedAdChurn();
  // The share of those after which the player was not back within ten minutes.
  static float ProbabilityOfNotComingBackAfterAdChurn();
  static float ProbabilityOfNotComingBackAfterInterstitialAdChurn();
  static float ProbabilityOfNotComingBackAfterRewardedAdChurn();

  // A segment tests the two interstitial probabilities against thresholds of these four names.
  static float PadChurnMin() { return ProbabilityOfInterstitialAdChurn(); }
  static float PadChurnMax() { return ProbabilityOfInterstitialAdChurn(); }
  static float PadChurnNoReturnMin() { return ProbabilityOfNotComingBackAfterInterstitialAdChurn(); }
  static float PadChurnNoReturnMax() { return ProbabilityOfNotComingBackAfterInterstitialAdChurn(); }

 private:
  struct Feature;
  static const Feature* Find(HardcodedFeatureKeys featureKey);

  static constexpr int kHour = MILLISECONDS_IN_ONE_HOUR, kDay = 24 * kHour;

  static float LevelTimeDifferenceUpto();
  static float LevelDurationUpto();
  static float AvgLevelDurationUpto();
  static std::vector<const CollectionEntry*> LevelEntriesWithinTimeFrame(int from, int to);
};

}  // namespace kesto
