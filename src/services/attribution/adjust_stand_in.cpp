/*
 * Plays the attribution service by journalling calls and answering through the callbacks in the
 * config. Start keeps that config, schedules one session report and hooks ReportEventResults into
 * the input phase. TrackEvent queues a token from any thread, and the input phase later reports
 * each queued token as a success or a failure. The callbacks live in the config, so Start must
 * come before any report.
 */
#include "services/attribution/adjust_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/application.h"
#include "engine/runtime/device.h"
#include "engine/scene/routine.h"

namespace kesto {

void AdjustStandIn::Settings::Describe(Fields& fields) {
  fields("sessionSeconds", sessionSeconds);
  fields("network", network);
  fields("conversionValue", conversionValue);
  fields("fails", fails);
}

void AdjustStandIn::Start(AdjustConfig config) {
  _config = std::move(config);
  // The secret itself stays out of the journal; "signed" tells only whether its id is set.
  _journal.Record("Start", {{"environment", EnumName(_config.environment)},
                            {"signed", _config.appSecret.id != 0},
                            {"logLevel", EnumName(_config.logLevel)},
                            {"eventBuffering", _config.eventBuffering},
                            {"sendInBackground", _config.sendInBackground},
                            {"launchDeferredDeeplink", _config.launchDeferredDeeplink},
                            {"urlStrategy", _config.urlStrategy},
                            {"sceneName", _config.sceneName}});
  App().During(Phase::Input).Add(this, &AdjustStandIn::ReportEventResults);
  CallAfterRealTime(*this, _settings.sessionSeconds, [this] { ReportSession(); });
}

void AdjustStandIn::TrackEvent(const AdjustEvent& event) {
  Json arguments{{"token", event.eventToken}};
  if (event.revenue) {
    arguments["revenue"] = event.revenue->amount;
    arguments["currency"] = event.revenue->currency;
  }
  // A key given twice keeps its last value.
  for (const auto& [key, value] : event.callbackParameters) arguments["callbackParameters"][key] = value;
  _journal.Record("TrackEvent", std::move(arguments));

  const std::scoped_lock lock(_mutex);
  _unansweredTokens.push_back(event.eventToken);
}

void AdjustStandIn::TrackAdRevenue(const std::string& source, const std::string& payload) {
  _journal.Record("TrackAdRevenue", {{"source", source}, {"payload", payload}});
}

void AdjustStandIn::ReportAttribution(const AdjustAttribution& attribution) {
  _journal.Record("AttributionChanged", {{"adid", attribution.adid}, {"network", attribution.network}});
  _config.attributionChanged(attribution);
}

void AdjustStandIn::ReportConversionValue(int value) {
  _journal.Record("ConversionValueUpdated", {{"value", value}});
  _config.conversionValueUpdated(value);
}

void AdjustStandIn::ReportSession() {
  // A failed session ends here, so neither attribution nor conversion value follows.
  if (_settings.fails) return _config.sessionFailure({"Session request failed"});
  _config.sessionSuccess({"Session tracked"});
  ReportAttribution({"adid-" + ThisDevice().uniqueId, _settings.network});
  if (_settings.conversionValue) ReportConversionValue(*_settings.conversionValue);
}

void AdjustStandIn::ReportEventResults() {
  // Swapping the queue out frees the lock before the callbacks run, so one of them may call
  // TrackEvent without a deadlock; its token waits for the next run.
  std::vector<std::string> tokens;
  {
    const std::scoped_lock lock(_mutex);
    tokens.swap(_unansweredTokens);
  }
  for (const std::string& token : tokens) {
    // With `fails` off, the tokens "" and "abc" give one failure and one success.
    if (_settings.fails || token.empty()) {
      _config.eventFailure({"Event request failed", token});
    } else {
      _config.eventSuccess({"Event tracked", token});
    }
  }
}

}  // namespace kesto
