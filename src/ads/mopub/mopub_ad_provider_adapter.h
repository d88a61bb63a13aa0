#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_provider_adapter.h"
#include "ads/mopub/mopub_banner.h"
#include "ads/mopub/mopub_interstitial.h"
#include "ads/mopub/mopub_rewarded.h"

namespace kesto {

struct ImpressionData;

// The adapter over MoPub. It listens to the service once the provider step has started it, and loads nothing
// until consent has been applied for the first time. All its waits count real time.
class MopubAdProviderAdapter final : public IAdProviderAdapter {
 public:
  static constexpr std::string_view kProviderKey = "mopub";
  static std::string_view GetAdapterFactoryKey() { return kProviderKey; }
  static std::string_view GetInitializationAdapterKey() { return kProviderKey; }

  bool IsAdapterReady() const override { return _initialized; }
  // Comes before every operation below. Throws unless the settings' step is an AdManagerInitializationStep.
  void Initialize(const AdSettings& settings) override;

  void ShowInterstitialAd(InterstitialAdContext context) override { _interstitial.value().Show(context); }
  void ShowRewardedAd(const std::string& context, bool useSecondary) override {
    _rewarded.value().Show(context, useSecondary);
  }
  void ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) override {
    _banner.value().Show(position, maxSize);
  }
  void HideBannerAd() override { _banner.value().Hide(); }
  bool RewardedAdReadyToShow(bool isSecondary) const override {
    return _rewarded.value().IsReady(isSecondary);
  }
  bool InterstitialAdReadyToShow() const override { return _interstitial.value().IsReady(); }
  void SetBannerProperties(bool useAutoRefresh, float refreshInterval) override {
    _banner.value().SetProperties(useAutoRefresh, refreshInterval);
  }
  ConsentApplicability IsConsentApplicable() const override;

 private:
  void OnProviderStarted();
  void OnFirstConsent(ConsentChangeReason, ConsentApplicability, bool, bool);
  // On the service's background thread.
  void OnImpressionTracked(const std::string& unit, const ImpressionData& data);

  std::optional<MopubInterstitial> _interstitial;
  std::optional<MopubRewarded> _rewarded;
  std::optional<MopubBanner> _banner;
  SDKInitializationStep* _providerInitStep = nullptr;
  bool _initialized = false;
};

}  // namespace kesto
