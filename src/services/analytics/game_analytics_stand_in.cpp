#include "services/analytics/game_analytics_stand_in.h"

#include <nlohmann/json.hpp>

namespace kesto {
namespace {

// The call's name and its arguments.
using Call = std::pair<const char*, Json>;

Call CallOf(const GABusinessEvent& event) {
  return {"NewBusinessEvent",
          {{"currency", event.Currency},
           {"amount", event.Amount},
           {"itemType", event.ItemType},
           {"itemId", event.ItemId},
           {"cartType", event.CartType}}};
}

Call CallOf(const GADesignEvent& event) {
  Json arguments{{"name", event.EventName}};
  // An unset value leaves the key out, which tells it apart from a value of zero.
  if (event.Value) WriteJson(arguments["value"], *event.Value);
  return {"NewDesignEvent", std::move(arguments)};
}

Call CallOf(const GAProgressionEvent& event) {
  Json arguments{{"status", EnumName(event.ProgStatus)}, {"progression01", event.Progression01}};
  if (event.Score) arguments["score"] = *event.Score;
  return {"NewProgressionEvent", std::move(arguments)};
}

Call CallOf(const GAResourceEvent& event) {
  return {"NewResourceEvent",
          {{"flowType", EnumName(event.FlowType)},
           {"currency", event.Currency},
           {"amount", event.Amount},
           {"itemType", event.ItemType},
           {"itemId", event.ItemId}}};
}

}  // namespace

void GameAnalyticsStandIn::SetBuildAllPlatforms(const std::string& build) {
  _journal.Record("SetBuildAllPlatforms", {{"build", build}});
}

void GameAnalyticsStandIn::Initialize() {
  // Atomic, because AddEvent may read it on another thread meanwhile.
  _initialized = !_fails;
  _journal.RecordOrRefuse(_initialized, "Initialize", Json::object());
}

void GameAnalyticsStandIn::SetCustomId(const std::string& userId) {
  _journal.Record("SetCustomId", {{"userId", userId}});
}

void GameAnalyticsStandIn::AddEvent(const GAEvent& event) {
  // The visit picks the overload by the alternative held, so a new kind in GAEvent needs its own
  // CallOf before this compiles.
  auto [name, arguments] = std::visit([](const auto& kind) { return CallOf(kind); }, event);
  _journal.RecordOrRefuse(_initialized, name, std::move(arguments));
}

}  // namespace kesto
