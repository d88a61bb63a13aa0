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
  using Text = const std::string&;

  // These run on the mediation service's thread.
  void TrackBannerImpression(Text adNetwork, Text, double, Text, int);
  void TrackInterstitialAdImpression(Text, Text adNetwork, Text, double, Text, int);
  void TrackRewardedAdImpression(Text, Text adNetwork, Text, double, Text, int);
  void CreateUniqueNetwork(Text adNetwork, Text adType);

  std::set<std::string> _shownNetworks;
};

}  // namespace kesto::debugpanel
