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

  void TrackHardcoreUserModel(const std::string& probability, const TextMap& featureValues) override;
  void TrackHighValueUserModel(const std::string& probability, const TextMap& featureValues) override;
  void TrackAdChurnModel(const std::string& pAdChurn, const std::string& pIntAdChurn,
                         const std::string& pRewAdChurn, const std::string& pAdChurnNoReturn,
                         const std::string& pIntAdChurnNoReturn,
                         const std::string& pRewAdChurnNoReturn) override;

  void TrackSessionStateUpdate(EventTexts e) override;
  void TrackLevelStateUpdate(EventTexts e) override;
  void TrackFakeNativeConsentPopupResult(EventTexts e) override;

 private:
  // Sends nothing when the custom parameters do not pair up or repeat a key.
  void SendWithPairs(const std::string& eventId, TextMap map, EventTexts e, size_t firstPair);
  void SendModelResult(const std::string& eventId, const std::string& probability,
                       const TextMap& featureValues);
  void Deliver(const NamedEvent& event) override;
};

}  // namespace kesto
