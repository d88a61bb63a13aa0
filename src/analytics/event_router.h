#pragma once

#include <vector>

#include "analytics/adaptors/analytics_adaptor.h"

namespace kesto {

// Listens to the other modules, writes a "[TRACK]" line for each event and hands it to every adaptor, active
// or not. The subscriptions last as long as the router. Impressions pass through on the mediation service's
// background thread.
class EventRouter : public Referable {
 public:
  // Adaptors are called in the order in which they were first added. Add them all before subscribing.
  void AddAdaptor(AnalyticsAdaptor& adaptor);

  void RegisterGameEvents();
  void RegisterUIEvents();
  void RegisterAdEvents();
  void RegisterABTestingEvents();
  void RegisterConsentEvents();

 private:
  template <class Subscribe, class... Passed>
  void Relay(Subscribe subscribe, const char* label, void (AnalyticsAdaptor::*operation)(Passed...));

  void OnBannerClicked(bool success, const std::string& adUnitID);
  void OnRemoteConfigsFetched();
  void OnConsentApplied(ConsentChangeReason reason, ConsentApplicability applicability, bool analyticsConsent,
                        bool adConsent);

  std::vector<AnalyticsAdaptor*> _adapters;
};

}  // namespace kesto
