#pragma once

#include "analytics/adaptors/queued_adaptor.h"
#include "services/facebook/facebook.h"

namespace kesto {

// Activates the app at Facebook, starting the Facebook SDK first if nobody has yet, and then calls back.
void ActivateFacebookApp(const Listener<>& onActivated);

// Facebook app events: completed levels, successful purchases and the game's custom events.
class FacebookAnalyticsAdaptor : public QueuedAdaptor<FacebookAppEvent> {
 public:
  using QueuedAdaptor::QueuedAdaptor;

  // A resume activates the app, and makes the adaptor ready without sending its queue.
  void OnAppPause(bool pauseStatus) override;
  void TrackLevelComplete(EventTexts e) override;
  void TrackCustomEvent(EventTexts e) override;
  void TrackIAPResponse(EventTexts e) override;

 private:
  void Send(FacebookAppEvent event);
  void Deliver(const FacebookAppEvent& event) override;
};

}  // namespace kesto
