/*
 * Lists the ad networks seen so far. The impression callbacks of the three ad formats pass the
 * network's name and a format label to CreateUniqueNetwork, which moves the work to the main
 * thread and adds a row for a name not yet shown.
 */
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

// The network is the first argument here but the second for interstitial and rewarded ads. The
// neighbouring arguments are strings too, so the compiler would not notice a mix-up.
void AdNetworksPageElement::TrackBannerImpression(const std::string& adNetwork, const std::string&, double,
                                                  const std::string&, int) {
  CreateUniqueNetwork(adNetwork, "Banner");
}

void AdNetworksPageElement::TrackInterstitialAdImpression(const std::string&, const std::string& adNetwork,
                                                          const std::string&, double, const std::string&,
                                                          int) {
  CreateUniqueNetwork(adNetwork, "Interstitial");
}

void AdNetworksPageElement::TrackRewardedAdImpression(const std::string&, const std::string& adNetwork,
                                                      const std::string&, double, const std::string&, int) {
  CreateUniqueNetwork(adNetwork, "Rewarded");
}

void AdNetworksPageElement::CreateUniqueNetwork(const std::string& adNetwork, const std::string& adType) {
  // Captures copies, as the work can run after the callback has returned and its references have
  // ended.
  const auto addRow = [this, adNetwork, adType] {
    // The set is touched only in this main-thread work, so it needs no lock. If a network delivers
    // a banner and later a rewarded ad, the second insert fails and the row keeps "Banner".
    if (!_shownNetworks.insert(adNetwork).second) return;
    AdNetworkEntryElement& row = rowTemplate(*content);
    // The name has to be set first, because SetAdType appends to the text already there.
    row.SetAdNetworkName("    " + adNetwork);
    row.SetAdType(adType);
  };
  KestoPlatform::RunFromMainThread(Listener<>(this, addRow));
}

}  // namespace kesto::debugpanel
