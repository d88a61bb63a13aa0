#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/module.h"

namespace kesto {

class AttributionAdaptor;
struct ImpressionData;

// The ad unit and the mediation service's record. Called on the service's background thread.
using ImpressionDataEventCallback = Listener<const std::string&, const ImpressionData&>;

class IAttributionSettings : public ModuleSettings {
 public:
  virtual const std::vector<std::shared_ptr<AttributionAdaptor>>& GetAttributionAdaptors() const = 0;
  virtual std::string GetLevel20PassedToken() const = 0;
  virtual std::string GetRewardedImpressionToken() const = 0;
  virtual std::string GetInterstitialImpressionToken() const = 0;
};

// Reports milestones and ad revenue to the attribution services.
class IAttributionManager : public IModule, public IConfigurable<IAttributionSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::Attribution);

  virtual void SubscribeImpressionDataEvent(const ImpressionDataEventCallback& callback) = 0;
  virtual void UnsubscribeImpressionDataEvent(const ImpressionDataEventCallback& callback) = 0;
  virtual void DispatchImpressionDataEvent(const std::string& adUnitId,
                                           const ImpressionData& impressionData) = 0;
  virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace kesto
