#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/attribution_adaptor.h"
#include "core/modules/attribution_module.h"

namespace kesto {

class Fields;

// In the asset, "attributionAdaptors" lists {"kind": the adaptor's class, ...the adaptor's own settings}.
// An event whose token is empty is not sent.
class AttributionSettings : public IAttributionSettings {
 public:
  using Adaptors = std::vector<std::shared_ptr<AttributionAdaptor>>;

  const Adaptors& GetAttributionAdaptors() const override { return _attributionAdaptors; }
  std::string GetLevel20PassedToken() const override { return _level20PassedToken; }
  std::string GetRewardedImpressionToken() const override { return _rewardedImpressionToken; }
  std::string GetInterstitialImpressionToken() const override { return _interstitialImpressionToken; }

  // Not while ads are showing: the impression thread reads the tokens.
  void SetAttributionAdaptors(Adaptors adaptors) { _attributionAdaptors = std::move(adaptors); }
  void SetLevel20PassedToken(std::string token) { _level20PassedToken = std::move(token); }
  void SetRewardedImpressionToken(std::string token) { _rewardedImpressionToken = std::move(token); }
  void SetInterstitialImpressionToken(std::string token) { _interstitialImpressionToken = std::move(token); }

  // Only reads.
  void Describe(Fields& fields);

 private:
  Adaptors _attributionAdaptors;
  std::string _level20PassedToken, _rewardedImpressionToken, _interstitialImpressionToken;
};

}  // namespace kesto
