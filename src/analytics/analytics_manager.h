#pragma once

#include <string_view>

#include "analytics/analytics_settings.h"
#include "analytics/event_router.h"
#include "core/installers/settings_installer.h"
#include "core/modules/numbered_contexts.h"

namespace kesto {

// Activates each adaptor when its service has started, routes events to all of them once its own step has
// finished, and keeps the session record in step with pause, resume and quit. With analytics switched off it
// never completes and routes nothing.
class AnalyticsManager : public WithNumberedContexts<Module<IAnalyticsManager, AnalyticsSettings>> {
 public:
  bool IsReadyToTrack() const override { return IsInitCompleted(); }
  void SetConsent(bool isConsentGranted) override;
  void OnAppPause(bool pause) override;
  void OnAppQuit() override;

 private:
  void OnInitialize() override;
  void OnModulesLoaded() override;

  EventRouter _router;
};

using AnalyticsSettingsInstaller = SettingsInstaller<AnalyticsSettings, AnalyticsManager>;

}  // namespace kesto
