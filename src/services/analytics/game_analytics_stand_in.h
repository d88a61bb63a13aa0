#pragma once

#include <atomic>

#include "services/analytics/game_analytics.h"
#include "services/journal.h"

namespace kesto {

// Journals to "game_analytics", with one call name for each kind of event. Like the service, it refuses
// events until it has started: those are journalled with "refused": true.
class GameAnalyticsStandIn : public IGameAnalytics {
 public:
  // One that fails never starts.
  explicit GameAnalyticsStandIn(bool fails) : _fails(fails) {}

  void SetBuildAllPlatforms(const std::string& build) override;
  void Initialize() override;
  void SetCustomId(const std::string& userId) override;
  void AddEvent(const GAEvent& event) override;

 private:
  const bool _fails;
  std::atomic<bool> _initialized = false;
  Journal _journal{"game_analytics"};
};

}  // namespace kesto
