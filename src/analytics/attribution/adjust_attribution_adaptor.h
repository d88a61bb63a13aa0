#pragma once

#include <optional>
#include <string>

#include "analytics/attribution/attribution_adaptor.h"
#include "core/modules/game_event_module.h"
#include "services/attribution/adjust.h"

namespace kesto {

class EventTexts;
class Fields;

// Reports level 20, impressions, revenue and the answers to the consent popups to Adjust, and passes Adjust's
// device id and conversion values back to the SDK. It listens to the game and the ad module itself, so it
// works with analytics switched off. Impressions are reported on the mediation service's background thread.
class AdjustAttributionAdaptor : public AttributionAdaptor {
 public:
  // The authored part of the service's configuration.
  struct Settings : AdjustConfig {
    void Describe(Fields& fields);
  };

  explicit AdjustAttributionAdaptor(Settings settings) : _settings(std::move(settings)) {}

  bool IsAdapterReady() const override { return _initialized; }
  void Initialize() override;
  void OnAppPause(bool pauseStatus) override;
  void OnModulesLoaded() override;

 private:
  void StartService();
  void Subscribe(GameEventType event, void (*handler)(EventTexts));
  void AttributionChangedCallback(const AdjustAttribution& attribution) { _attr = attribution; }
  void HandOverDeviceId() const;

  const Settings _settings;
  std::optional<AdjustAttribution> _attr;
  bool _initialized = false;
};

}  // namespace kesto
