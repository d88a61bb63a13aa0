/*
 * Turns feature values into verdicts on the player, using weights and limits from the current
 * configuration. The logistic models add up every feature by weight and squeeze the sum into a
 * probability, while the two segment models hold three features against limits. The configuration
 * is read again on each call and no result is kept.
 */
#include "playermodel/player_models.h"

#include <cmath>
#include <numbers>

#include <morvo/morvo_types.h>

#include "core/util/kesto_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "playermodel/features/ml_features.h"

namespace kesto {
namespace {

using enum HardcodedFeatureKeys;

std::string FeatureText(HardcodedFeatureKeys key) {
  return KestoExtensions::ToInvariantFixedPointString(MLFeaturesMVP::GetFeatureValue(key));
}

// Above and Below are both strict, so a value equal to its limit passes neither. With a limit of
// 0, Below fails for every value from 0 up.
bool Above(const ModelConfig& thresholds, HardcodedFeatureKeys key) {
  return MLFeaturesMVP::GetFeatureValue(key) > MLFeaturesMVP::GetCoef(thresholds, key);
}

bool Below(const ModelConfig& thresholds, HardcodedFeatureKeys key) {
  return MLFeaturesMVP::GetFeatureValue(key) < MLFeaturesMVP::GetCoef(thresholds, key);
}

// Relies on the order count, churn, no return, which both Features arrays keep. The names sent are
// the same for both segments, though their keys differ.
EventData SegmentParameters(bool member, const std::array<HardcodedFeatureKeys, 3>& features) {
  const auto [count, churn, noReturn] = features;
  return {BoolText(member),   "intersitial_count",        FeatureText(count),   "p_int_ad_churn",
          FeatureText(churn), "p_int_ad_churn_no_return", FeatureText(noReturn)};
}

}  // namespace

// Returns the score with its sign turned, ready for the formula in Probability. An intercept of 1
// and a single product of 0.5 * 2 give a score of 2 and a result of -2.
float LogisticModel::Exponent() const {
  const ModelConfig weights = Weights();
  auto score = static_cast<float>(weights.intercept);
  for (const HardcodedFeatureKeys key : Features) {
    score += MLFeaturesMVP::GetCoef(weights, key) * MLFeaturesMVP::GetFeatureValue(key);
  }
  return -score;
}

// A score of 0 gives 1 / (1 + 1) = 0.5, and a score of 2 about 0.88.
float LogisticModel::Probability() const { return 1 / (std::pow(std::numbers::e_v<float>, Exponent()) + 1); }

EventData LogisticModel::EventParameters() const {
  EventData data = {KestoExtensions::ToInvariantFixedPointString(Probability())};
  for (const HardcodedFeatureKeys key : Features) {
    data.emplace_back(EnumName(key));
    data.push_back(FeatureText(key));
  }
  return data;
}

ModelConfig HardcoreUserModel::Weights() const { return MLFeaturesMVP::MLConfiguration().Hardcore; }

ModelConfig HighValueUserModel::Weights() const { return MLFeaturesMVP::MLConfiguration().HighValue; }

bool AdToleratorModel::IsAdTolerator() const {
  const ModelConfig limits = MLFeaturesMVP::MLConfiguration().AdTolerator;
  return Above(limits, InterstitialCountUpto) && Below(limits, PadChurnMax) &&
         Above(limits, PadChurnNoReturnMin);
}

EventData AdToleratorModel::EventParameters() const { return SegmentParameters(IsAdTolerator(), Features); }

bool SerialChurnerModel::IsSerialChurner() const {
  const ModelConfig limits = MLFeaturesMVP::MLConfiguration().SerialChurner;
  return Above(limits, InterstitialCountUpto) && Above(limits, PadChurnMin) &&
         Below(limits, PadChurnNoReturnMax);
}

EventData SerialChurnerModel::EventParameters() const {
  return SegmentParameters(IsSerialChurner(), Features);
}

}  // namespace kesto
