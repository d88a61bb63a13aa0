/*
 * Ties each settings string to the name it is stored under, and picks the mediation adapter. Both
 * live in the source file, so the settings header pulls in neither the MoPub adapter nor the JSON
 * code.
 */
#include "ads/ad_settings.h"

#include "ads/mopub/mopub_ad_provider_adapter.h"
#include "engine/storage/json.h"

namespace kesto {

// Makes a new adapter on each call, whatever _providerFactoryKey holds; the caller owns it.
std::unique_ptr<IAdProviderAdapter> AdSettings::GetAdapter() const {
  return std::make_unique<MopubAdProviderAdapter>();
}

// Getter spellings are no guide to the quoted names: GetPangleAppID returns what stands under
// "pangleAppId". A changed name no longer matches data authored under the old one. None is marked
// Required, as the step's providerInitStep is.
void AdSettings::Describe(Fields& fields) {
  fields("providerFactoryKey", _providerFactoryKey);
  fields("appID", _appID);
  fields("interstitialAdID", _interstitialAdID);
  fields("rewardedAdID", _rewardedAdID);
  fields("secondaryRewardedAdID", _secondaryRewardedAdID);
  fields("bannerAdID", _bannerAdID);
  fields("testDeviceID", _testDeviceID);
  fields("ironSourceApplicationKey", _ironSourceApplicationKey);
  fields("fyberApplicationKey", _fyberApplicationKey);
  fields("chartboostAppId", _chartboostAppId);
  fields("chartboostAppSignature", _chartboostAppSignature);
  fields("pangleAppId", _pangleAppId);
  fields("mintegralAppId", _mintegralAppId);
  fields("mintegralAppKey", _mintegralAppKey);
  fields("vungleAppId", _vungleAppId);
  fields("skAdNetworkIds", _skAdNetworkIds);
  fields("adjustIAPToken", _adjustIAPToken);
  fields("adjustSubscriptionToken", _adjustSubscriptionToken);
  fields("adjustPrePermissionPromptToken", _adjustPrePermissionPromptToken);
  fields("adjustApplePopupToken", _adjustApplePopupToken);
  fields("amazonApiKey", _amazonApiKey);
  fields("amazonBannerId", _amazonBannerId);
  fields("amazonInterstitialId", _amazonInterstitialId);
  fields("engineAdNetworkGameId", _engineAdNetworkGameId);
  fields("inmobiAccountId", _inmobiAccountId);
}

}  // namespace kesto
