/*
 * Turns each call into a JSON object of its arguments and journals it as accepted or refused, by
 * the flag fixed at construction.
 */
#include "services/analytics/firebase_analytics_stand_in.h"

#include <nlohmann/json.hpp>

namespace kesto {
namespace {

// The type names follow the order of the variant's alternatives, since index() picks among them:
// an int64_t has index 1 and becomes "long".
Json Typed(const EventParameter& parameter) {
  constexpr const char* kTypeNames[] = {"text", "long", "double"};
  return {{"name", parameter.name},
          {"type", kTypeNames[parameter.value.index()]},
          {"value", std::visit([](const auto& value) { return Json(value); }, parameter.value)}};
}

}  // namespace

void FirebaseAnalyticsStandIn::LogEvent(const NamedEvent& event) {
  Json arguments{{"name", event.eventId}};
  // The key appears with the first push, so an event without parameters has no "parameters" at
  // all.
  for (const auto& parameter : event.parameters) arguments["parameters"].push_back(Typed(parameter));
  _journal.RecordOrRefuse(!_fails, "LogEvent", std::move(arguments));
}

void FirebaseAnalyticsStandIn::SetUserId(const std::string& userId) {
  _journal.RecordOrRefuse(!_fails, "SetUserId", {{"userId", userId}});
}

void FirebaseAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
  _journal.RecordOrRefuse(!_fails, "SetUserProperty", {{"name", name}, {"value", value}});
}

void CrashlyticsStandIn::SetUserId(const std::string& userId) {
  _journal.RecordOrRefuse(!_fails, "SetUserId", {{"userId", userId}});
}

}  // namespace kesto
