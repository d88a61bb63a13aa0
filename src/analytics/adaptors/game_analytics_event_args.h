#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/analytics/game_analytics.h"

namespace kesto {

// One event for GameAnalytics, as it waits in the adaptor's queue.
class GameAnalyticsEventArgs {
 public:
  using Text = const std::string&;
  // In the order of GAEvent's alternatives.
  enum class EventType { Business, Design, Progress, Resource };

  static GameAnalyticsEventArgs NewBusinessEvent(Text currency, int amount, Text itemType, Text itemId,
                                                 Text cartType) {
    return {GABusinessEvent{currency, amount, itemType, itemId, cartType}};
  }
  static GameAnalyticsEventArgs NewDesignEvent(Text eventName, std::optional<float> value = {}) {
    return {GADesignEvent{eventName, value}};
  }
  static GameAnalyticsEventArgs NewProgressionEvent(GAProgressionStatus progStatus, Text progression01,
                                                    std::optional<int> score = {}) {
    return {GAProgressionEvent{progStatus, progression01, score}};
  }
  static GameAnalyticsEventArgs NewResourceEvent(GAResourceFlowType flowType, Text currency, int amount,
                                                 Text itemType, Text itemId) {
    return {GAResourceEvent{flowType, currency, amount, itemType, itemId}};
  }

  EventType Type() const { return static_cast<EventType>(_event.index()); }
  const GAEvent& Event() const { return _event; }

 private:
  GameAnalyticsEventArgs(GAEvent event) : _event(std::move(event)) {}

  GAEvent _event;
};

}  // namespace kesto
