#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/adaptors/analytics_adaptor.h"
#include "core/events/integration_events.h"
#include "core/modules/ad_module.h"
#include "core/modules/analytics_module.h"
#include "core/modules/game_event_module.h"
#include "engine/base/text.h"
#include "support/sdk_world.h"

namespace kesto::test {

// A journal line's values in order, with parameters as key=value, or key=type:value where they are not texts.
std::string Summary(const Json& call);

// The whole SDK, with a readable view of what the services were asked.
class AnalyticsWorld : public SdkWorld {
 public:
  AnalyticsWorld() = default;
  AnalyticsWorld(const std::string& asset, const std::string& patch)
      : SdkWorld(SdkSetup{.assetPatches = {{asset, patch}}}) {}

  // The summaries of a service's journal, or of the calls made at one time. Complete after Quit.
  std::vector<std::string> Calls(const std::string& service, std::optional<int64_t> time = {}) const;
};

inline IntegrationEvents& Reports() { return Sdk().GameEventManager().IntegrationEvents(); }

inline const auto& Adaptors() { return Sdk().AnalyticsManager().GetSettings().GetAnalyticsAdapters(); }

inline void Dispatch(GameEventType event, const EventData& texts) {
  Sdk().GameEventManager().DispatchGameEvent(event, texts);
}

}  // namespace kesto::test
