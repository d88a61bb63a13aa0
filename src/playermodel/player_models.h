// The four models. Nothing of their weights and thresholds is built in: with no login reply all are 0.
#pragma once

#include <array>

#include "core/modules/machine_learning_module.h"

namespace kesto {

// A probability from a weighted sum of the features. Every sum tracks "Total_Revenue_Changed".
class LogisticModel : public ILogisticModel {
 public:
  static constexpr auto Features = [] {
    std::array<HardcodedFeatureKeys, static_cast<size_t>(HardcodedFeatureKeys::TotalRevenueUpto) + 1> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<HardcodedFeatureKeys>(i);
    return keys;
  }();

  float Exponent() const override;
  float Probability() const override;
  EventData EventParameters() const override;

 private:
  virtual ModelConfig Weights() const = 0;
};

class HardcoreUserModel final : public LogisticModel {
  ModelConfig Weights() const override;
};

class HighValueUserModel final : public LogisticModel {
  ModelConfig Weights() const override;
};

// Has seen enough interstitials and seldom leaves on one, but then tends to stay away.
class AdToleratorModel final : public IAdToleratorModel {
 public:
  static constexpr std::array Features = {HardcodedFeatureKeys::InterstitialCountUpto,
                                          HardcodedFeatureKeys::PadChurnMax,
                                          HardcodedFeatureKeys::PadChurnNoReturnMin};

  bool IsAdTolerator() const override;
  EventData EventParameters() const override;
};

// Has seen enough interstitials and often leaves on one, only to come straight back.
class SerialChurnerModel final : public ISerialChurnerModel {
 public:
  static constexpr std::array Features = {HardcodedFeatureKeys::InterstitialCountUpto,
                                          HardcodedFeatureKeys::PadChurnMin,
                                          HardcodedFeatureKeys::PadChurnNoReturnMax};

  bool IsSerialChurner() const override;
  EventData EventParameters() const override;
};

}  // namespace kesto
