#include "services/backend/sample_model_config.h"

#include <morvo/morvo_types.h>

namespace kesto {
namespace {

ModelConfig Hardcore() {
  ModelConfig weights;
  weights.__set_intercept(-3);
  weights.__set_LevelsCompletedUpto(0.05);
  weights.__set_LevelsFailedUpto(0.02);
  weights.__set_AvgDailyLevelsUpto(0.04);
  weights.__set_D1_GamePlays(0.06);
  return weights;
}

ModelConfig HighValue() {
  ModelConfig weights;
  weights.__set_intercept(-4);
  weights.__set_InterstitialCountUpto(0.03);
  weights.__set_RewardedCountUpto(0.15);
  weights.__set_TotalRevenueUpto(2.5);
  return weights;
}

ModelConfig AdTolerator() {
  ModelConfig thresholds;
  thresholds.__set_InterstitialCountUpto(10);
  thresholds.__set_PadChurnMax(0.1);
  thresholds.__set_PadChurnNoReturnMin(0.05);
  return thresholds;
}

ModelConfig SerialChurner() {
  ModelConfig thresholds;
  thresholds.__set_InterstitialCountUpto(5);
  thresholds.__set_PadChurnMin(0.4);
  thresholds.__set_PadChurnNoReturnMax(0.5);
  return thresholds;
}

}  // namespace

MLConfig SampleModelConfig() {
  MLConfig config;
  config.__set_stdDevLevelDuration(12'000);
  config.__set_avgLevelDurationAllUsersPerLevel(30'000);
  config.__set_Hardcore(Hardcore());
  config.__set_HighValue(HighValue());
  config.__set_AdTolerator(AdTolerator());
  config.__set_SerialChurner(SerialChurner());
  return config;
}

}  // namespace kesto
