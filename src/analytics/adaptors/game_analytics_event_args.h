/*
 * Wraps the four kinds of GameAnalytics event in one type, so that a single queue can hold them
 * all. A static method fills the matching struct, the private constructor moves it into the
 * variant, and the adaptor reads it back through Event().
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/analytics/game_analytics.h"

namespace kesto {

// One event for GameAnalytics, as it waits in the adaptor's queue.
class GameAnalyticsEventArgs {
 public:
  // In the order of GAEvent's alternatives.
  enum class EventType { Business, Design, Progress, Resource };

  // The amount is in hundredths of the currency, as the adaptor's Business works it out: a price
  // of 4.99 comes in as 499.
  static GameAnalyticsEventArgs NewBusinessEvent(const std::string& currency, int amount,
                                                 const std::string& itemType, const std::string& itemId,
                                                 const std::string& cartType) {
    return {GABusinessEvent{currency, amount, itemType, itemId, cartType}};
  }
  static GameAnalyticsEventArgs NewDesignEvent(const std::string& eventName,
                                               std::optional<float> value = {}) {
    return {GADesignEvent{eventName, value}};
  }
  static GameAnalyticsEventArgs NewProgressionEvent(GAProgressionStatus progStatus,
                                                    const std::string& progression01,
                                                    std::optional<int> score = {}) {
    return {GAProgressionEvent{progStatus, progression01, score}};
  }
  static GameAnalyticsEventArgs NewResourceEvent(GAResourceFlowType flowType, const std::string& currency,
                                                 int amount, const std::string& itemType,
                                                 const std::string& itemId) {
    return {GAResourceEvent{flowType, currency, amount, itemType, itemId}};
  }

  // The variant's index is cast straight to the enum, so index 0 is Business; a new or moved
  // alternative has to change both lists alike.
  EventType Type() const { return static_cast<EventType>(_event.index()); }
  const GAEvent& Event() const { return _event; }

 private:
  GameAnalyticsEventArgs(GAEvent event) : _event(std::move(event)) {}

  GAEvent _event;
};

}  // namespace kesto
