#pragma once

#include <string_view>

#include "analytics/attribution/attribution_settings.h"
#include "core/installers/settings_installer.h"
#include "core/modules/numbered_contexts.h"

namespace kesto {

// Starts the attribution adaptors and relays each impression's revenue record to them. With attribution
// switched off it starts none and never completes.
class AttributionManager : public WithNumberedContexts<Module<IAttributionManager, AttributionSettings>> {
 public:
  void SubscribeImpressionDataEvent(const ImpressionDataEventCallback& callback) override {
    _impressionDataEvent.Add(callback);
  }
  void UnsubscribeImpressionDataEvent(const ImpressionDataEventCallback& callback) override {
    _impressionDataEvent.Remove(callback);
  }
  void DispatchImpressionDataEvent(const std::string& adUnitId,
                                   const ImpressionData& impressionData) override {
    _impressionDataEvent.Raise(adUnitId, impressionData);
  }
  void SetConsent(bool isConsentGranted) override;
  void OnAppPause(bool pause) override;

  // Also true with attribution switched off, when there is nothing to wait for.
  bool IsAdaptersReady() const;

 private:
  void OnInitialize() override;
  void OnModulesLoaded() override;

  ListenerList<const std::string&, const ImpressionData&> _impressionDataEvent;
};

using AttributionSettingsInstaller = SettingsInstaller<AttributionSettings, AttributionManager>;

}  // namespace kesto
