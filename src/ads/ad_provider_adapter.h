#pragma once

#include <string>

#include "core/modules/ad_module.h"

namespace kesto {

class AdSettings;

// Stands between the ad module and a mediation service: keeps ads loaded, shows them, and turns the
// service's events into the module's. Main thread only.
class IAdProviderAdapter : public Referable {
 public:
  ListenerList<bool> BannerVisibilityChanged;

  // Whether the service has started.
  virtual bool IsAdapterReady() const = 0;
  virtual void Initialize(const AdSettings& settings) = 0;
  // The caller makes sure that one is ready.
  virtual void ShowInterstitialAd(InterstitialAdContext context) = 0;
  virtual void ShowRewardedAd(const std::string& context, bool useSecondary) = 0;
  virtual void ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) = 0;
  virtual void HideBannerAd() = 0;
  virtual bool RewardedAdReadyToShow(bool isSecondary) const = 0;
  virtual bool InterstitialAdReadyToShow() const = 0;
  // Unless the service refreshes the banner itself, the adapter does, every `refreshInterval` seconds.
  virtual void SetBannerProperties(bool useAutoRefresh, float refreshInterval) = 0;
  virtual ConsentApplicability IsConsentApplicable() const = 0;
};

}  // namespace kesto
