/*
 * Maps a feature key to the function that computes its value and to the field that holds its
 * coefficient in a model's record. One table serves both lookups, so a value and its coefficient
 * cannot come from different features. It also picks the configuration that the other features
 * compare the player with, falling back to zeros when the login reply has none.
 */
#include "playermodel/features/ml_features.h"

#include <algorithm>

#include <morvo/morvo_types.h>

#include "platform/client/kesto_platform_client.h"

namespace kesto {

// The coefficient is a pointer to a member, so one table works for whichever model record is
// passed in.
struct MLFeaturesMVP::Feature {
  HardcodedFeatureKeys key;
  float (*value)();
  double ModelConfig::*coefficient;
};

const MLFeaturesMVP::Feature* MLFeaturesMVP::Find(HardcodedFeatureKeys featureKey) {
// A feature's key, its function and its field in the backend's record all have one name.
#define FEATURE(Name)                                                                         \
  {                                                                                           \
    HardcodedFeatureKeys::Name, [] { return static_cast<float>(Name()); }, &ModelConfig::Name \
  }
  // A new feature needs an enumerator, a static function and a ModelConfig field of the same name;
  // if one is lacking, its line does not compile. A feature left out of the table reads as 0 in
  // both lookups.
  static constexpr Feature kFeatures[] = {
      FEATURE(ScoreUpto),
      FEATURE(LevelsAttemptedUpto),
      FEATURE(LevelsFailedUpto),
      FEATURE(LevelsCompletedUpto),
      FEATURE(LevelsUnknownUpto),
      FEATURE(LevelsChurnedUpto),
      FEATURE(LevelsReachedUpto),
      FEATURE(InterstitialCountUpto),
      FEATURE(RewardedCountUpto),
      FEATURE(LevelTimeDifferenceUpto),
      FEATURE(LevelDurationUpto),
      FEATURE(AvgLevelDurationUpto),
      FEATURE(AvgDailyLevelsUpto),
      FEATURE(H1_Playtime),
      FEATURE(H1_24_Playtime),
      FEATURE(D1_Playtime),
      FEATURE(H1_GamePlays),
      FEATURE(H1_24_GamePlays),
      FEATURE(D1_GamePlays),
      FEATURE(H1_CompletedLevels),
      FEATURE(H1_24_CompletedLevels),
      FEATURE(D1_CompletedLevels),
      FEATURE(BannerRevenueUpto),
      FEATURE(InterstitialRevenueUpto),
      FEATURE(RewardedRevenueUpto),
      FEATURE(IAPRevenueUpto),
      FEATURE(TotalRevenueUpto),
      FEATURE(PadChurnMin),
      FEATURE(PadChurnMax),
      FEATURE(PadChurnNoReturnMin),
      FEATURE(PadChurnNoReturnMax),
  };
#undef FEATURE
  const Feature* found = std::ranges::find(kFeatures, featureKey, &Feature::key);
  return found == std::end(kFeatures) ? nullptr : found;
}

float MLFeaturesMVP::GetFeatureValue(HardcodedFeatureKeys featureKey) {
  const Feature* feature = Find(featureKey);
  // The function runs at each call, with its side effects: asking for TotalRevenueUpto also sends
  // its tracking event. The 0 for an unknown key looks the same as a real 0.
  return feature ? feature->value() : 0;
}

float MLFeaturesMVP::GetCoef(const ModelConfig& conf, HardcodedFeatureKeys featureKey) {
  const Feature* feature = Find(featureKey);
  // Reads the record only and computes no feature.
  return feature ? static_cast<float>(conf.*feature->coefficient) : 0;
}

MLConfig MLFeaturesMVP::MLConfiguration() {
  // The reply is held in a local while the configuration is copied out, so the caller's copy does
  // not depend on it.
  const auto reply = KestoPlatformClient::LoginResponse();
  if (!reply || reply->config.mlConfig.empty()) return DefaultConfiguration();
  return reply->config.mlConfig.begin()->second;
}

// With these zeros the score is 0 and the level time difference equals the whole level duration.
MLConfig MLFeaturesMVP::DefaultConfiguration() { return {}; }

}  // namespace kesto
