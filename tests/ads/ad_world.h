#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/modules/ad_module.h"
#include "engine/runtime/container.h"
#include "services/mediation/mediation_stand_in.h"
#include "support/sdk_world.h"

namespace kesto::test {

// The units of the settings asset.
inline const std::string kInterstitialUnit = "test-interstitial", kRewardedUnit = "test-rewarded",
                         kSecondaryUnit = "test-rewarded-secondary", kBannerUnit = "test-banner";

inline IAdManager& Ads() { return Sdk().AdManager(); }
inline MediationStandIn& Network() { return Service<MediationStandIn>(); }

// The SDK with no cool-off before a load and no rule in an interstitial's way, unless `remote` brings one.
class AdWorld : public SdkWorld {
 public:
  explicit AdWorld(const Json& remote = Json::object(), std::map<std::string, std::string> patches = {})
      : SdkWorld({.assetPatches = std::move(patches), .remoteValues = Lenient(remote).dump()}) {}

  // Answers the consent popup and lets the first ads load.
  void RunUntilLoaded() {
    RunUntilStarted();
    Run(1);
  }

  // The mediation service's journal of one call.
  std::vector<Json> Calls(std::string_view call) const {
    Network().Flush();
    return ReadJournal(DataDir(), "mediation", call);
  }

  // The remote values of this world.
  static Json Lenient(const Json& remote) {
    Json values = {{"secondsBeforeLoadingFirstInterstitial", 0},
                   {"secondsBeforeLoadingNextInterstitial", 0},
                   {"secondsBeforeFirstInterstitialFirstSession", 0},
                   {"secondsBeforeFirstInterstitial", 0},
                   {"secondsNeededForNextInterstitial", 0},
                   {"interstitialAfterLevel", 0},
                   {"interstitialAdFrequency", -1},
                   {"skipAfterRewarded", false}};
    values.update(remote);
    return values;
  }
};

// Writes events down as lines such as "Dismissed Default test-interstitial".
class EventLog : public Referable {
 public:
  auto Note(std::string name) {
    return [this, name](const auto&... arguments) {
      std::string line = name;
      ((line += fmt::format(" {}", arguments)), ...);
      _lines.push_back(line);
    };
  }
  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

 private:
  std::vector<std::string> _lines;
};

}  // namespace kesto::test
