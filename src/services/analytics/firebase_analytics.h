#pragma once

#include <string>

#include "services/analytics/named_event.h"

namespace kesto {

// Firebase Analytics. Any thread may call it.
class IFirebaseAnalytics {
 public:
  // The names that the service's own reports are built on.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterScore = "score";
  static constexpr const char* kParameterQuantity = "quantity";
  static constexpr const char* kParameterSource = "source";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";

  virtual ~IFirebaseAnalytics() = default;
  virtual void LogEvent(const NamedEvent& event) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Firebase's crash reporter. Main thread only.
class ICrashlytics {
 public:
  virtual ~ICrashlytics() = default;
  virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace kesto
