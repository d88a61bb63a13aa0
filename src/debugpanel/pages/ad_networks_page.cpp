#include "debugpanel/pages/ad_networks_page.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "platform/kesto_platform.h"

namespace kesto::debugpanel {

void AdNetworksPageElement::Init() {
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeBannerImpression({this, &AdNetworksPageElement::TrackBannerImpression});
  ads.SubscribeInterstitialAdImpression({this, &AdNetworksPageElement::TrackInterstitialAdImpression});
  ads.SubscribeRewardedAdImpression({this, &AdNetworksPageElement::TrackRewardedAdImpression});
}

void AdNetworksPageElement::TrackBannerImpression(Text adNetwork, Text, double, Text, int) {
  CreateUniqueNetwork(adNetwork, "Banner");
}

void AdNetworksPageElement::TrackInterstitialAdImpression(Text, Text adNetwork, Text, double, Text, int) {
  CreateUniqueNetwork(adNetwork, "Interstitial");
}

void AdNetworksPageElement::TrackRewardedAdImpression(Text, Text adNetwork, Text, double, Text, int) {
  CreateUniqueNetwork(adNetwork, "Rewarded");
}

void AdNetworksPageElement::CreateUniqueNetwork(Text adNetwork, Text adType) {
  const auto addRow = [this, adNetwork, adType] {
    if (!_shownNetworks.insert(adNetwork).second) return;
    AdNetworkEntryElement& row = rowTemplate(*content);
    row.SetAdNetworkName("    " + adNetwork);
    row.SetAdType(adType);
  };
  KestoPlatform::RunFromMainThread(Listener<>(this, addRow));
}

}  // namespace kesto::debugpanel
