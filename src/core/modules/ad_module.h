/*
 * Sets the contract between the ad module and its callers. IAdSettings supplies the ad unit ids,
 * the network keys and the adapter, while IAdManager shows the ads and exposes the player's recent
 * ad and level figures. Provider events run apart from those of the AdEvents base: a listener
 * subscribes for one type, and a dispatch names the type and carries an EventData. Rewarded and
 * interstitial ads pair a readiness check with their show call, so a caller can test before it
 * offers an ad.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/modules/ad_events.h"
#include "core/modules/consent_module.h"
#include "core/modules/module.h"
#include "services/mediation/banner_format.h"

namespace kesto {

class AdRuleConfiguration;
// Incomplete here, which is enough to declare GetAdapter. Code that calls it needs the full type,
// because the returned unique_ptr destroys the adapter.
class IAdProviderAdapter;

enum class InterstitialAdContext { Default, AfterResume, InsteadOfRewarded };
enum class AdProviderEventType { OnAdjustUserIDReadyToSet };

using OnAdProviderEventSent = Listener<const EventData&>;

// The game's ad units, the keys of the mediated networks and the attribution service's event tokens.
class IAdSettings : public ModuleSettings {
 public:
  // The string getters return references, so an implementation must hand out strings that it
  // keeps, not temporaries.
  virtual const std::string& GetAppID() const = 0;
  virtual const std::string& GetInterstitialAdID() const = 0;
  virtual const std::string& GetRewardedAdID() const = 0;
  virtual const std::string& GetSecondaryRewardedAdID() const = 0;
  virtual const std::string& GetBannerAdID() const = 0;
  virtual const std::string& GetTestDeviceID() const = 0;
  virtual const std::string& GetIronSourceApplicationKey() const = 0;
  virtual const std::string& GetFyberApplicationKey() const = 0;
  virtual const std::string& GetPangleAppID() const = 0;
  virtual const std::string& GetMintegralAppID() const = 0;
  virtual const std::string& GetMintegralAppKey() const = 0;
  virtual const std::string& GetVungleAppID() const = 0;
  virtual const std::string& GetSKAdNetworkIDs() const = 0;
  // A new adapter at every call.
  virtual std::unique_ptr<IAdProviderAdapter> GetAdapter() const = 0;
  virtual const std::string& GetAdjustIAPToken() const = 0;
  virtual const std::string& GetAdjustSubscriptionToken() const = 0;
  virtual const std::string& GetAdjustPrePermissionPromptToken() const = 0;
  virtual const std::string& GetAdjustApplePopupToken() const = 0;
  virtual const std::string& GetChartboostAppId() const = 0;
  virtual const std::string& GetCharboostAppSignature() const = 0;
  virtual const std::string& GetAmazonApiKey() const = 0;
  virtual const std::string& GetAmazonBannerID() const = 0;
  virtual const std::string& GetAmazonInterstitialID() const = 0;
  virtual const std::string& GetEngineAdNetworkGameID() const = 0;
  virtual const std::string& GetInmobiAccountId() const = 0;
};

// Banner, interstitial and rewarded ads. Main thread only, but for the events.
class IAdManager : public IModule, public IConfigurable<IAdSettings>, public AdEvents {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::Advertisement);

  // What the interstitial rules judge by.
  virtual const AdRuleConfiguration& AdConfiguration() const = 0;
  // Needs 64 bits: a present-day value such as 1,700,000,000,000 is far beyond the 2,147,483,647
  // at which a 32-bit int ends.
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
  // An override of this overload hides the one without arguments in the derived class, which then
  // needs a using-declaration if the short form is called on it directly. Calls through IAdManager
  // see both.
  virtual bool ShowInterstitialAd(InterstitialAdContext context) = 0;
  virtual bool InterstitialAdReadyToShow() = 0;

  virtual void ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) = 0;
  virtual void HideBannerAd() = 0;

  // Unknown is an answer of its own, so callers must not fold it into False without deciding to.
  virtual ConsentApplicability IsConsentApplicable() = 0;
};

}  // namespace kesto
