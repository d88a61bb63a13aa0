#pragma once

#include <cstdint>

#include "engine/base/run_local.h"

namespace kesto {

class Fields;

// The stored record of play sessions. It decides when one starts, continues and ends, raises the session
// events, and counts interstitials. Times are server time. Its callers save it. Main thread only.
class TrackingData {
 public:
  static constexpr char storageKey[] = "tracking_data";
  static constexpr int64_t MILLISECONDS_IN_A_DAY = 86'400'000;
  static constexpr int64_t MAX_PAUSE_IN_MILLISECONDS_TO_RENEW_SESSION = 600'000;
  static void StoreDefaultData();

  // What is stored, in that order.
  struct Values {
    int sessionCountAllTime = 0;
    int interstitialCountForCurrentDay = 0;
    int interstitialCountForCurrentSession = 0;
    int64_t sessionStartTime = -1;  // -1 until the first session.
    int64_t sessionEndTime = -1;    // Of the session before.
    int64_t lastFocusGainedTime = -1;
    int64_t lastFocusLostTime = -1;
    int64_t sessionLength = 0;  // Milliseconds in the foreground, summed at each pause.
    int64_t sessionID = 0;
    int64_t lastActiveDay = 0;
    int64_t lastInterstitialImpressionTime = 0;
    bool visible = false;
    double iapRevenue = 0;
  };

  TrackingData() = default;
  explicit TrackingData(const Values& values) : _values(values) {}

  // The application came to the foreground, or left it. Two of a kind in a row are an error, repaired by
  // running the missing opposite first.
  void ProcessAppContinue();
  void ProcessAppPause();
  // An interstitial was dismissed.
  void ProcessInterstitialShow();
  void ResetFocusTimes();
  void AddIAPRevenue(double revenue) { _values.iapRevenue += revenue; }
  // Raises OnLevelStateUpdate for the last level attempt that player modelling recorded.
  void DispatchLevelStateUpdate() const;

  // From any thread: every tracked event is stamped with it.
  int64_t SessionID() const;
  bool IsFirstSession() const { return _values.sessionCountAllTime < 2; }
  // Since the session started.
  int SecondsSinceLastLogin() const;
  int SecondsSinceLastInsterstitial() const;
  // Of LastActiveDay, which moves on only when an interstitial is counted.
  int InterstitialCountForCurrentDay() const { return _values.interstitialCountForCurrentDay; }
  // In days since the unix epoch.
  int64_t LastActiveDay() const { return _values.lastActiveDay; }
  int InterstitialCountForCurrentSession() const { return _values.interstitialCountForCurrentSession; }
  int64_t LastFocusLostTime() const { return _values.lastFocusLostTime; }
  double IAPRevenue() const { return _values.iapRevenue; }

  void Describe(Fields& fields);

 private:
  void StartNewSession();

  static inline RunLocal<bool> _didSendFirstSessionEvent;
  Values _values;
};

}  // namespace kesto
