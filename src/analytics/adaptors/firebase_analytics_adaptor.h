#pragma once

#include "analytics/adaptors/named_event_adaptor.h"

namespace kesto {

// Firebase Analytics, which takes numbers as numbers and never sees a receipt or a player's features. The
// user id also goes to Crashlytics.
class FirebaseAnalyticsAdaptor : public NamedEventAdaptor {
 public:
  using NamedEventAdaptor::NamedEventAdaptor;

  void SetUserId(const std::string& userId) override;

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

  void TrackHardcoreUserModel(const std::string& probability, const TextMap& featureValues) override;
  void TrackFakeNativeConsentPopupResult(EventTexts e) override;

 private:
  // A level event matters more than its custom parameters: it is sent even when they do not pair up.
  void SendLevelEvent(const std::string& eventId, const Parameters& fixed, EventTexts e);
  void SendCashEarned(int amount, const std::string& source);
  void Deliver(const NamedEvent& event) override;
};

}  // namespace kesto
