#pragma once

#include <cstdint>
#include <string>

#include "core/modules/ad_events.h"
#include "core/modules/consent_module.h"
#include "core/modules/module.h"
#include "services/mediation/banner_format.h"

namespace kesto {

class AdRuleConfiguration;
class IAdSettings;

enum class InterstitialAdContext { Default, AfterResume, InsteadOfRewarded };
enum class AdProviderEventType { OnAdjustUserIDReadyToSet };

using OnAdProviderEventSent = Listener<const EventData&>;

// Banner, interstitial and rewarded ads. Main thread only, but for the events.
class IAdManager : public IModule, public IConfigurable<IAdSettings>, public AdEvents {
 public:
  // What the interstitial rules judge by.
  virtual const AdRuleConfiguration& AdConfiguration() const = 0;
  virtual int64_t LastFailTime() const = 0;  // Unix milliseconds.
  virtual int GamesPlayedSinceLastInterstitial() const = 0;
  virtual int LastPlayedLevel() const = 0;
  virtual bool CurrentRewardedWatchStatus() const = 0;
  virtual float CurrentProgressLevel() const = 0;

  virtual void SubscribeAdProviderEvent(AdProviderEventType type, const OnAdProviderEventSent& callback) = 0;
  virtual void UnsubscribeAdProviderEvent(AdProviderEventType type,
                                          const OnAdProviderEventSent& callback) = 0;
  virtual void DispatchAdProviderEvent(AdProviderEventType type, const EventData& eventData) = 0;

  virtual void ShowRewardedAd(const std::string& context, bool useSecondary) = 0;
  virtual bool RewardedAdReadyToShow(bool isSecondary) = 0;

  // False when a rule refuses the ad or none is loaded.
  bool ShowInterstitialAd() { return ShowInterstitialAd(InterstitialAdContext::Default); }
  virtual bool ShowInterstitialAd(InterstitialAdContext context) = 0;
  virtual bool InterstitialAdReadyToShow() = 0;

  virtual void ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) = 0;
  virtual void HideBannerAd() = 0;

  virtual ConsentApplicability IsConsentApplicable() = 0;
};

}  // namespace kesto
