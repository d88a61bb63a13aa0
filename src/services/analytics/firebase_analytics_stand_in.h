// One that fails refuses every call.
#pragma once

#include "services/analytics/firebase_analytics.h"
#include "services/journal.h"

namespace kesto {

// Journals to "firebase_analytics"; an event's parameters are an array of {"name", "type", "value"}.
class FirebaseAnalyticsStandIn : public IFirebaseAnalytics {
 public:
  explicit FirebaseAnalyticsStandIn(bool fails) : _fails(fails) {}

  void LogEvent(const NamedEvent& event) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  const bool _fails;
  Journal _journal{"firebase_analytics"};
};

// Journals to "crashlytics".
class CrashlyticsStandIn : public ICrashlytics {
 public:
  explicit CrashlyticsStandIn(bool fails) : _fails(fails) {}

  void SetUserId(const std::string& userId) override;

 private:
  const bool _fails;
  Journal _journal{"crashlytics"};
};

}  // namespace kesto
