#pragma once

#include <memory>
#include <vector>

#include "core/modules/module.h"

namespace kesto {

class AnalyticsAdaptor;

class IAnalyticsSettings : public ModuleSettings {
 public:
  virtual const std::vector<std::shared_ptr<AnalyticsAdaptor>>& GetAnalyticsAdapters() const = 0;
};

// Turns game, UI, ad and consent events into the events of each analytics service.
class IAnalyticsManager : public IModule, public IConfigurable<IAnalyticsSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::Analytics);

  // Never true with analytics switched off.
  virtual bool IsReadyToTrack() const = 0;
  virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace kesto
