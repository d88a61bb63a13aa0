// Neither service answers its caller, so these two have no failure to play.
#pragma once

#include "services/analytics/firebase_analytics.h"
#include "services/journal.h"

namespace kesto {

// Journals to "firebase_analytics"; an event's parameters are an array of {"name", "type", "value"}.
class FirebaseAnalyticsStandIn : public IFirebaseAnalytics {
 public:
  void LogEvent(const NamedEvent& event) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  Journal _journal{"firebase_analytics"};
};

// Journals to "crashlytics".
class CrashlyticsStandIn : public ICrashlytics {
 public:
  void SetUserId(const std::string& userId) override;

 private:
  Journal _journal{"crashlytics"};
};

}  // namespace kesto
