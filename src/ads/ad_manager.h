#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "ads/ad_provider_adapter.h"
#include "ads/ad_settings.h"
#include "ads/rules/ad_rule_configuration.h"
#include "ads/rules/interstitial_rules.h"
#include "core/events/game_event.h"
#include "core/installers/settings_installer.h"
#include "core/modules/ad_module.h"

namespace kesto {

using AdProviderEvent = GameEvent;

// Decides whether an ad may be shown and has the provider adapter show it. What the interstitial rules
// judge by is kept here for the run; what must outlive the run is in the tracking and advertisement records.
// Before Initialize, whatever needs the adapter or the provider events logs a warning and does nothing.
class AdManager final : public Module<IAdManager, AdSettings, PlatformContext> {
 public:
  const AdRuleConfiguration& AdConfiguration() const override { return _adConfiguration; }
  int64_t LastFailTime() const override { return _lastFailTime; }
  int GamesPlayedSinceLastInterstitial() const override { return _gamesPlayedSinceLastInterstitial; }
  int LastPlayedLevel() const override { return _lastPlayedLevel; }
  bool CurrentRewardedWatchStatus() const override { return _currentRewardedWatchStatus; }
  float CurrentProgressLevel() const override { return _currentProgressLevel; }

  void SubscribeAdProviderEvent(AdProviderEventType type, const OnAdProviderEventSent& callback) override;
  void UnsubscribeAdProviderEvent(AdProviderEventType type, const OnAdProviderEventSent& callback) override;
  void DispatchAdProviderEvent(AdProviderEventType type, const EventData& eventData) override;

  // With none loaded, an interstitial may stand in: its dismissal then brings the reward, with the context
  // "InsteadOfRewarded", and no rewarded Dismissed or Finished event.
  void ShowRewardedAd(const std::string& context, bool useSecondary) override;
  bool RewardedAdReadyToShow(bool isSecondary) override;

  using IAdManager::ShowInterstitialAd;
  bool ShowInterstitialAd(InterstitialAdContext context) override;
  bool InterstitialAdReadyToShow() override {
    return InterstitialAdReadyToShow(InterstitialAdContext::Default);
  }
  bool InterstitialAdReadyToShow(InterstitialAdContext context);

  void ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) override;
  void HideBannerAd() override;

  ConsentApplicability IsConsentApplicable() override;

 private:
  // The first moment of the year 1, so that the time since is longer than any delay.
  static constexpr int64_t kNeverFailed = -62'135'596'800'000;

  void OnInitialize() override;
  void OnModulesLoaded() override;
  bool AllowsEvents() const override;

  bool HasAdapter(std::string_view operation) const;
  // Null, with a warning, when provider events cannot be used.
  AdProviderEvent* FindProviderEvent(AdProviderEventType type, std::string_view operation);
  InterstitialVerdict CheckKestoSDKInterstitialRules(InterstitialAdContext context) const;

  void OnLevelStarted(const EventData& data);
  void OnLevelPassed(const EventData& data);
  void OnLevelFailed(const EventData& data);
  void OnSessionStart(const EventData& data);
  void OnRewarded(const std::string& context, const std::string& adUnitID, bool isSecondary);

  std::map<AdProviderEventType, AdProviderEvent> _adProviderEventCache;
  std::unique_ptr<IAdProviderAdapter> _adProvider;
  AdRuleConfiguration _adConfiguration;
  int _gamesPlayedSinceLastInterstitial = 0, _lastPlayedLevel = 0;
  bool _currentRewardedWatchStatus = false, _lastLevelFailed = false;
  float _currentProgressLevel = 0;
  // A failure counts for the rules only once the next level has started.
  int64_t _currentFailTime = kNeverFailed, _lastFailTime = kNeverFailed;
};

using AdSettingsInstaller = SettingsInstaller<AdSettings, AdManager>;

}  // namespace kesto
