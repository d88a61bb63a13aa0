/*
 * Connects the game's ad interface to MoPub through one object each for interstitial, rewarded and
 * banner ads. Initialize creates them and subscribes to two independent signals: the provider
 * step's start, which hooks up the service's events, and the first applied consent, which lets
 * loading begin. Both handlers unsubscribe themselves and so act once. Later, impressions reported
 * by the service are matched to an ad type by unit id, recorded, and passed on to the ad manager
 * and to attribution.
 */
#include "ads/mopub/mopub_ad_provider_adapter.h"

#include "ads/ad_manager_initialization_step.h"
#include "ads/ad_settings.h"
#include "ads/mopub/ad_statistics.h"
#include "core/host/sdk.h"
#include "core/modules/attribution_module.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/runtime/container.h"
#include "platform/native/framework_bridge.h"
#include "services/mediation/mopub.h"

namespace kesto {

void MopubAdProviderAdapter::Initialize(const AdSettings& settings) {
  // The cast gives null for a null step as well as for one of another type, so both end in the
  // exception. The check precedes all other work, so a rejected call creates no ad objects and
  // adds no listeners.
  const auto* step = dynamic_cast<AdManagerInitializationStep*>(settings.ModuleInitializationStep);
  if (!step || !step->ProviderInitStep) {
    throw ConfigError("The ad settings' step must be an AdManagerInitializationStep with a provider step");
  }
  IMoPub& mopub = Service<IMoPub>();
  _interstitial.emplace(mopub, settings.GetInterstitialAdID());
  _rewarded.emplace(mopub, settings.GetRewardedAdID(), settings.GetSecondaryRewardedAdID());
  // The banner object keeps a reference to this listener list and raises it whenever it shows or
  // hides the banner.
  _banner.emplace(mopub, settings.GetBannerAdID(), BannerVisibilityChanged);

  Sdk().ConsentManager().ConsentApplied.Add(this, &MopubAdProviderAdapter::OnFirstConsent);
  _providerInitStep = step->ProviderInitStep;
  _providerInitStep->Initialized.Add(this, &MopubAdProviderAdapter::OnProviderStarted);
}

void MopubAdProviderAdapter::OnProviderStarted() {
  _providerInitStep->Initialized.Remove(this, &MopubAdProviderAdapter::OnProviderStarted);
  IMoPub& mopub = Service<IMoPub>();
  mopub.LoadBannerPluginsForAdUnits({_banner->Unit()});
  mopub.LoadInterstitialPluginsForAdUnits({_interstitial->Unit()});
  // Rewarded ads have two units, primary and secondary, and both are announced to the service.
  mopub.LoadRewardedVideoPluginsForAdUnits({_rewarded->Unit(false), _rewarded->Unit(true)});

  _rewarded->ListenToService();
  _interstitial->ListenToService();
  _banner->ListenToService();
  mopub.OnImpressionTrackedEventBg.Add(this, &MopubAdProviderAdapter::OnImpressionTracked);

  FrameworkBridge::ToggleChartboostMute(true);
  Log::Info("[MOPUB AD PROVIDER] SDK Initialized");
  // Set last, so IsAdapterReady does not report true before the listeners are in place.
  _initialized = true;
}

void MopubAdProviderAdapter::OnFirstConsent(ConsentChangeReason, ConsentApplicability, bool, bool) {
  Sdk().ConsentManager().ConsentApplied.Remove(this, &MopubAdProviderAdapter::OnFirstConsent);
  Log::Info("[MOPUB AD PROVIDER] Requesting Loading of first interstitial and rewarded video ads.");
  _interstitial->LoadFirst();
  _rewarded->LoadFirst();
  // This only opens the gate: no banner is requested until Show has been called.
  _banner->AllowRequests();
}

ConsentApplicability MopubAdProviderAdapter::IsConsentApplicable() const {
  const std::optional<bool> applies = Service<IMoPub>().IsGdprApplicable();
  // An empty optional means the service has no answer yet, which must stay distinct from a
  // definite no.
  if (!applies) return ConsentApplicability::Unknown;
  return *applies ? ConsentApplicability::True : ConsentApplicability::False;
}

void MopubAdProviderAdapter::OnImpressionTracked(const std::string& unit, const ImpressionData& data) {
  using enum AdvertisementData::AdType;
  Log::Info("[MOPUB AD PROVIDER] OnAdImpressionTracked adUnitID: {}", unit);
  Log::Info("[MOPUB AD PROVIDER] Impression data for adunit: {} \n{}", unit, data.JsonRepresentation);

  const ImpressionSummary impression(data);
  // The names bind to the fields of ImpressionSummary in order of declaration. Swapping network
  // and placement there would still compile and would exchange them here.
  const auto& [network, placement, revenue, priority] = impression;
  IAdManager& ads = Sdk().AdManager();
  if (unit == _interstitial->Unit()) {
    // In each branch the statistics are updated before the callback, so a listener that leads to a
    // new request gets keywords that include this impression.
    RecordImpression(InterstitialAd, impression);
    ads.CallbackInterstitialAdImpression(_interstitial->ContextName(), network, placement, revenue, unit,
                                         priority);
  } else if (unit == _rewarded->Unit(false) || unit == _rewarded->Unit(true)) {
    RecordImpression(RewardedAd, impression);
    ads.CallbackRewardedAdImpression(_rewarded->LastShownContext(), network, placement, revenue, unit,
                                     priority);
  } else if (unit == _banner->Unit()) {
    RecordImpression(BannerAd, impression);
    ads.CallbackBannerAdImpression(network, placement, revenue, unit, priority);
  }
  // Runs for every impression, including one whose unit matched none of the branches.
  Sdk().AttributionManager().DispatchImpressionDataEvent(unit, data);
}

}  // namespace kesto
