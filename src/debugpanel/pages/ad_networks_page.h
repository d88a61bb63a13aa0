#pragma once

#include <set>
#include <string>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/label.h"

namespace kesto::debugpanel {

class AdNetworkEntryElement : public Behaviour {
 public:
  Ref<ui::Label> text;

  void SetAdNetworkName(std::string name) { text->SetText(std::move(name)); }
  void SetAdType(const std::string& adType) { text->SetText(text->Text() + " " + adType); }
};

// A row for each network that has delivered an impression, with the type of its first ad.
class AdNetworksPageElement : public TabPage {
 public:
  ElementTemplate<AdNetworkEntryElement> rowTemplate;
  Ref<SceneObject> content;

  void Init() override;

 private:
  // These run on the mediation service's thread.
  void TrackBannerImpression(const std::string& adNetwork, const std::string&, double, const std::string&,
                             int);
  void TrackInterstitialAdImpression(const std::string&, const std::string& adNetwork, const std::string&,
                                     double, const std::string&, int);
  void TrackRewardedAdImpression(const std::string&, const std::string& adNetwork, const std::string&, double,
                                 const std::string&, int);
  void CreateUniqueNetwork(const std::string& adNetwork, const std::string& adType);

  std::set<std::string> _shownNetworks;
};

}  // namespace kesto::debugpanel
