#pragma once

#include "analytics/adaptors/named_event_adaptor.h"

namespace kesto {

// The publisher's own backend, reached through the platform bridge. It takes every event, with each value as
// text and no key twice.
class KestoPlatformAnalyticsAdaptor : public NamedEventAdaptor {
 public:
  using NamedEventAdaptor::NamedEventAdaptor;

  void TrackLevelStart(EventTexts e) override;
  void TrackLevelComplete(EventTexts e) override;
  void TrackLevelFail(EventTexts e) override;
  void TrackCustomEvent(EventTexts e) override;
  void TrackLevelProgress(EventTexts e) override;
  void TrackLevelResumed(EventTexts e) override;

  void TrackIAPRequested(EventTexts e) override;
  void TrackIAPResponse(EventTexts e) override;
  void TrackSubscriptionResponse(EventTexts e) override;
  void TrackResourceProgression(int amount) override;
  void TrackResourceAd(int amount) override;

  void TrackSettingsSoundClick(EventTexts e) override;

  void TrackHardcoreUserModel(Text probability, const TextMap& featureValues) override;
  void TrackHighValueUserModel(Text probability, const TextMap& featureValues) override;
  void TrackAdChurnModel(Text pAdChurn, Text pIntAdChurn, Text pRewAdChurn, Text pAdChurnNoReturn,
                         Text pIntAdChurnNoReturn, Text pRewAdChurnNoReturn) override;

  void TrackSessionStateUpdate(EventTexts e) override;
  void TrackLevelStateUpdate(EventTexts e) override;
  void TrackFakeNativeConsentPopupResult(EventTexts e) override;

 private:
  // Sends nothing when the custom parameters do not pair up or repeat a key.
  void SendWithPairs(Text eventId, TextMap map, EventTexts e, size_t firstPair);
  void SendModelResult(Text eventId, Text probability, const TextMap& featureValues);
  void Deliver(const NamedEvent& event) override;
};

}  // namespace kesto
