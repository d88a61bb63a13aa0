#include "services/analytics/game_analytics_stand_in.h"

#include <nlohmann/json.hpp>

namespace kesto {
namespace {

// The call's name and its arguments.
using Call = std::pair<const char*, Json>;

Call CallOf(const GABusinessEvent& event) {
  return {"NewBusinessEvent",
          {{"currency", event.currency},
           {"amount", event.amount},
           {"itemType", event.itemType},
           {"itemId", event.itemId},
           {"cartType", event.cartType}}};
}

Call CallOf(const GADesignEvent& event) {
  Json arguments{{"name", event.eventName}};
  if (event.value) WriteJson(arguments["value"], *event.value);
  return {"NewDesignEvent", std::move(arguments)};
}

Call CallOf(const GAProgressionEvent& event) {
  Json arguments{{"status", EnumName(event.progStatus)}, {"progression01", event.progression01}};
  if (event.score) arguments["score"] = *event.score;
  return {"NewProgressionEvent", std::move(arguments)};
}

Call CallOf(const GAResourceEvent& event) {
  return {"NewResourceEvent",
          {{"flowType", EnumName(event.flowType)},
           {"currency", event.currency},
           {"amount", event.amount},
           {"itemType", event.itemType},
           {"itemId", event.itemId}}};
}

}  // namespace

void GameAnalyticsStandIn::SetBuildAllPlatforms(const std::string& build) {
  _journal.Record("SetBuildAllPlatforms", {{"build", build}});
}

void GameAnalyticsStandIn::Initialize() {
  _initialized = !_fails;
  _journal.RecordOrRefuse(_initialized, "Initialize", Json::object());
}

void GameAnalyticsStandIn::SetCustomId(const std::string& userId) {
  _journal.Record("SetCustomId", {{"userId", userId}});
}

void GameAnalyticsStandIn::AddEvent(const GAEvent& event) {
  auto [name, arguments] = std::visit([](const auto& kind) { return CallOf(kind); }, event);
  _journal.RecordOrRefuse(_initialized, name, std::move(arguments));
}

}  // namespace kesto
