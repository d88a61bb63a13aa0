#include "services/facebook/facebook_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/scene/routine.h"

namespace kesto {

void FacebookStandIn::Settings::Describe(Fields& fields) {
  fields.Required("appId", appId);
  fields("initSeconds", initSeconds);
  fields("failsToInitialize", failsToInitialize);
}

void FacebookStandIn::Init(Listener<> onComplete, Listener<bool> onHideGame) {
  _journal.Record("Init", {{"appId", _settings.appId}});
  if (onHideGame) _gameShownChanged.Add(onHideGame);
  CallAfterRealTime(*this, _settings.initSeconds, [this, onComplete] {
    _initialized = !_settings.failsToInitialize;
    onComplete();
  });
}

void FacebookStandIn::ActivateApp() { _journal.RecordOrRefuse(_initialized, "ActivateApp", Json::object()); }

void FacebookStandIn::LogAppEvent(const FacebookAppEvent& event) {
  Json arguments{{"name", event.eventName}};
  if (event.sumValue) WriteJson(arguments["valueToSum"], *event.sumValue);
  for (const auto& [key, value] : event.parameters) arguments["parameters"][key] = value;
  _journal.RecordOrRefuse(_initialized, "LogAppEvent", std::move(arguments));
}

}  // namespace kesto
