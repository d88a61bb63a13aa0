// The ad mediation service, as far as we call it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/listener_list.h"
#include "services/mediation/banner_format.h"
#include "services/mediation/impression_data.h"

namespace kesto {
namespace MoPubBase {

enum class LogLevel { Debug = 20, Info = 30, None = 70 };

namespace Consent {
enum class Status { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
}

// The networks that the service ships adapters for, and whose class names it knows.
enum class SupportedNetwork { Vungle, IronSource, Chartboost, Facebook };

struct MediatedNetwork {
  std::optional<SupportedNetwork> Supported;
  // Left empty, a supported network uses its own class and any other has none.
  std::string AdapterConfigurationClassName, MediationSettingsClassName;
  std::map<std::string, std::string> NetworkConfiguration;
};

struct SdkConfiguration {
  std::string AdUnitId;
  bool AllowLegitimateInterest = false;
  MoPubBase::LogLevel LogLevel = MoPubBase::LogLevel::None;
  std::vector<MediatedNetwork> MediatedNetworks;
};

}  // namespace MoPubBase

// The service's events. Each begins with the ad unit id, and all but the last come on the main thread.
struct MoPubManager {
  using UnitEvent = ListenerList<const std::string&>;
  using ErrorEvent = ListenerList<const std::string&, const std::string&>;

  UnitEvent OnSdkInitializedEvent;

  // The banner's; the number is its height.
  ListenerList<const std::string&, float> OnAdLoadedEvent;
  ErrorEvent OnAdFailedEvent;
  UnitEvent OnAdClickedEvent;

  UnitEvent OnInterstitialLoadedEvent, OnInterstitialShownEvent, OnInterstitialClickedEvent,
      OnInterstitialExpiredEvent, OnInterstitialDismissedEvent;
  ErrorEvent OnInterstitialFailedEvent;

  UnitEvent OnRewardedVideoLoadedEvent, OnRewardedVideoShownEvent, OnRewardedVideoClickedEvent,
      OnRewardedVideoExpiredEvent, OnRewardedVideoClosedEvent, OnRewardedVideoLeavingApplicationEvent;
  ErrorEvent OnRewardedVideoFailedEvent, OnRewardedVideoFailedToPlayEvent;
  // With the reward's label and amount.
  ListenerList<const std::string&, const std::string&, float> OnRewardedVideoReceivedRewardEvent;

  // On the service's background thread.
  ListenerList<const std::string&, const ImpressionData&> OnImpressionTrackedEventBg;
};

// Main thread only. No event is raised from inside the call that causes it. Requests carry targeting
// keywords and nothing else about the player: no user data, customer id or location.
class IMoPub : public MoPubManager {
 public:
  using AdUnits = std::vector<std::string>;

  virtual ~IMoPub() = default;

  virtual void InitializeSdk(const MoPubBase::SdkConfiguration& configuration) = 0;
  virtual void LoadBannerPluginsForAdUnits(const AdUnits& units) = 0;
  virtual void LoadInterstitialPluginsForAdUnits(const AdUnits& units) = 0;
  virtual void LoadRewardedVideoPluginsForAdUnits(const AdUnits& units) = 0;

  virtual void RequestBanner(const std::string& unit, MoPubBase::AdPosition position,
                             MoPubBase::MaxAdSize maxSize, const std::string& keywords) = 0;
  virtual void RefreshBanner(const std::string& unit, const std::string& keywords) = 0;
  virtual void ShowBanner(const std::string& unit, bool show) = 0;

  virtual void RequestInterstitialAd(const std::string& unit, const std::string& keywords) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitialAd(const std::string& unit) = 0;

  virtual void RequestRewardedVideo(const std::string& unit, const std::string& keywords) = 0;
  virtual bool HasRewardedVideo(const std::string& unit) const = 0;
  virtual void ShowRewardedVideo(const std::string& unit) = 0;

  virtual MoPubBase::Consent::Status CurrentConsentStatus() const = 0;
  // Empty while the service cannot tell.
  virtual std::optional<bool> IsGdprApplicable() const = 0;
  virtual bool ShouldShowConsentDialog() const = 0;
  virtual void GrantConsent() = 0;
  virtual void RevokeConsent() = 0;
};

}  // namespace kesto
