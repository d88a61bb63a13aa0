#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/base/run_local.h"
#include "platform/native/advertising_info.h"
#include "platform/records/platform_records.h"
#include "platform/records/platform_settings.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

struct RequestQueue;

struct KestoSessionProperties {
  int64_t GameSessionID = 0;
  bool IsOffline = false;
};
// Called on whichever thread tracks an event.
using SessionPropertyDelegate = std::function<KestoSessionProperties()>;

using KestoPlatformInitCallback = Listener<>;
using IDFAResponseCallback = Listener<const std::string&, bool, const std::string&>;

// The SDK's bridge to the publisher's backend. It logs the player in, and keeps every analytics event in
// the preferences until the backend has taken it. Main thread only, except where noted.
class KestoPlatform {
 public:
  KestoPlatform() = delete;

  // For each event handed to the client, on the tracking thread; for replayed ones, after the login.
  static inline RunLocal<ListenerList<const AnalyticsEvent&>> AnalyticsEventRequested;
  // After every successful login, once the login record is saved.
  static inline RunLocal<ListenerList<>> KestoPlatformInitialized;
  // The advertising id, "trackingEnabled" and an error text. Despite its name the flag is the device's
  // limit-ad-tracking flag, which is how the reports downstream expect it.
  static inline RunLocal<ListenerList<const std::string&, bool, const std::string&>> IDFAResponseReceived;

  // Only the first call counts. It does not log in: the first UpdateUserConsent does.
  // Throws ConfigError when there is neither an override nor the settings asset.
  static void Initialize(std::optional<AppProperties> appProperties,
                         SessionPropertyDelegate sessionPropertyFetcher,
                         std::optional<KestoPlatformSettings> settingsOverride = std::nullopt);
  // These two from any thread.
  static bool IsInitialized();
  static bool PendingLogin();

  // Runs the action in a later frame. From any thread; before Initialize it is kept until then.
  static void RunFromMainThread(std::function<void()> action);

  // Stores both consents and logs in again with them.
  static void UpdateUserConsent(bool adConsent, bool analyticsConsent);
  // Change it in place, then save it.
  static kesto::UserConsentData& UserConsentData();
  // Changes that were not saved are lost.
  static void LoadConsent();
  static void SaveUserConsentData();

  // Empty until the first login is sent. A copy, because the client's thread writes it. From any thread.
  static kesto::UserLoginData UserLoginData();
  // Nothing until the lookup ahead of the first login has answered.
  static const std::optional<kesto::AdvertisingInfo>& AdvertisingInfo();

  // Stamps, caches and sends an event, with data or without. From any thread.
  static void TrackAnalyticsEvent(std::string eventName, AnalyticsData parameters);
  static void TrackAnalyticsEvent(std::string eventName);
  // The events that the backend has not confirmed, oldest first, and their number. From any thread.
  static std::vector<AnalyticsEvent> PendingAnalyticsEvents();
  static size_t PendingAnalyticsEventCount();

  static const KestoEventLookup& KestoEventLookupData();
  // Makes the events of the stored list pending, and sends them once the client is logged in.
  static void LoadEventCache();
  static void SaveEventCache();

  // A JSON array that holds each request as JSON text. Reading appends to `queue`, and throws JsonError.
  static std::string SerializeQueue(const RequestQueue& queue);
  static void DeserializeQueue(const std::string& text, RequestQueue& queue);
};

}  // namespace kesto
