#pragma once

#include <string>

#include "core/steps/sdk_initialization_step.h"
#include "services/mediation/mopub.h"

namespace kesto {

class IAdSettings;

// Starts the mediation service with the keys of the seven mediated networks. It finishes when the service
// says that it has started, however long that takes.
class MoPubSDKInitializationStep final : public SDKInitializationStep {
 public:
  // The Java packages of the networks' adapter classes.
  std::string adapterPackage, fyberPackage;

  // The first of the banner, rewarded and interstitial units that is set.
  static std::string GetInitializationAdUnitId(const IAdSettings& settings);
  // What the service was started with.
  const MoPubBase::SdkConfiguration& Config() const { return _config; }

  void Describe(Fields& fields) override;

 private:
  void InternalStep() override;
  std::vector<MoPubBase::MediatedNetwork> MediatedNetworks(const IAdSettings& settings) const;
  void OnSdkInitializedEvent(const std::string& /*adUnitId*/) { FinalizeStep(); }

  MoPubBase::SdkConfiguration _config;
};

}  // namespace kesto
