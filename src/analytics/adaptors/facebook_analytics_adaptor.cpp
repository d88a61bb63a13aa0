#include "analytics/adaptors/facebook_analytics_adaptor.h"

#include "engine/runtime/container.h"

namespace kesto {

void ActivateFacebookApp(const Listener<>& onActivated) {
  const auto activate = [onActivated] {
    Service<IFacebook>().ActivateApp();
    onActivated();
  };
  if (Service<IFacebook>().IsInitialized()) {
    activate();
  } else {
    Service<IFacebook>().Init(activate);
  }
}

void FacebookAnalyticsAdaptor::OnAppPause(bool pauseStatus) {
  if (!pauseStatus) ActivateFacebookApp({this, &AnalyticsAdaptor::Activate});
}

void FacebookAnalyticsAdaptor::TrackLevelComplete(EventTexts e) {
  Send({"fb_mobile_level_achieved", e.NumberOr(0, 1), {{"fb_level", e[0]}}});
}

void FacebookAnalyticsAdaptor::TrackCustomEvent(EventTexts e) {
  TextMap parameters;
  if (!e.AppendUniquePairs(1, parameters)) return LogBrokenPairs("[FacebookAnalyticsAdaptor]");
  Send({e[0], std::nullopt, {parameters.begin(), parameters.end()}});
}

void FacebookAnalyticsAdaptor::TrackIAPResponse(EventTexts e) {
  // Facebook counts every such event as revenue, so a failed purchase must not reach it.
  if (!e.Flag(6)) return;
  Send({"fb_mobile_purchase",
        e.Number(2),
        {{"fb_currency", e[1]},
         {"fb_num_items", e[2]},
         {"fb_content_type", e[3]},
         {"fb_content_id", e[4]},
         {"fb_description", e[5]}}});
}

// Made ready by a resume, it does not wait behind a queue that only the activation will send.
void FacebookAnalyticsAdaptor::Send(FacebookAppEvent event) {
  if (IsAdaptorReady()) {
    Deliver(event);
  } else {
    SendEvent(std::move(event));
  }
}

void FacebookAnalyticsAdaptor::Deliver(const FacebookAppEvent& event) {
  Service<IFacebook>().LogAppEvent(event);
}

}  // namespace kesto
