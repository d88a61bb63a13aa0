/*
 * Keeps per-type advertising statistics and turns them into the keyword string sent with ad
 * requests. Impressions and request outcomes are written to the shared ad data, and
 * TargetingKeywords reads them back, so each recorded answer shapes later requests.
 * ImpressionSummary first replaces missing impression fields with fixed fallbacks, so that the
 * stored values and those given to listeners agree.
 */
#include "ads/mopub/ad_statistics.h"

#include <fmt/format.h>

#include "core/data/game_data.h"
#include "core/host/kesto_version_info.h"
#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/data_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/runtime/device.h"
#include "services/mediation/impression_data.h"

namespace kesto {
namespace {

using AdType = AdvertisementData::AdType;

AdvertisementData& Statistics() { return Sdk().DataManager().GetAdData().Data(); }

// True only once the count is above the remote limit: with a limit of 10, the tenth impression
// gives false and the eleventh true. Without remote configuration, or without a value under the
// key, there is no limit.
bool HasSeenTooMany(AdType type) {
  if (!Sdk().KestoGlobalConfig().abTestingEnabled) return false;
  IABTestingManager& remote = Sdk().ABTestingManager();
  const std::string key = fmt::format("tooManyAdCount{}", EnumName(type));
  return remote.HasInt(key) && remote.GetInt(key) < Statistics().GetAdImpressionCount(type);
}

// The marketplace group type wins over any network name, and an empty name becomes "undefined", so
// the result is never empty.
std::string NetworkOf(const ImpressionData& data) {
  if (data.AdGroupType == "marketplace") return "marketplace";
  return data.NetworkName.empty() ? "undefined" : data.NetworkName;
}

}  // namespace

std::string TargetingKeywords(AdType type) {
  const AdvertisementData& data = Statistics();
  const std::string kind = type == AdType::InterstitialAd ? "interstitial"
                           : type == AdType::RewardedAd   ? "rewarded"
                                                          : "banner";
  // Stands in for a statistic that has not been recorded yet, so the number of pairs stays the
  // same from the first request on.
  const std::string unknown = "default";
  // Most keys end in the kind of ad: a stored interstitial priority of 3 gives
  // "start_priority_interstitial:3". The "idfa" pair tells only whether the identifier was
  // received, not its value.
  const std::pair<std::string, std::string> pairs[] = {
      {"start_priority_" + kind, data.HasPriority(type) ? std::to_string(data.GetPriorty(type)) : unknown},
      {"last_network_" + kind, data.HasLastNetwork(type) ? data.GetLastNetwork(type) : unknown},
      {"approx_last_price_" + kind,
       data.HasLastApproxPrice(type) ? std::to_string(data.GetLastApproxPrice(type)) : unknown},
      {"app_version", ThisDevice().applicationVersion},
      {"sdk_version", KestoVersionInfo::KestoGameSDKVersion},
      {"seen_too_many_ads_" + kind, BoolText(HasSeenTooMany(type))},
      {"last_request_status_" + kind, BoolText(data.GetLastAdRequestStatus(type))},
      {"ctr", data.HasCTR(type) ? KestoExtensions::ToInvariantFixedPointString(data.GetCTR(type)) : unknown},
      {"idfa", BoolText(Sdk().IdfaReceived())},
  };
  std::vector<std::string> keywords;
  for (const auto& [key, value] : pairs) keywords.push_back(fmt::format("{}:{}", key, value));
  return Join(keywords, ",");
}

void RecordRequestStatus(AdType type, bool loaded) { Statistics().SetLastAdRequestStatus(type, loaded); }

// A group "top" with priority 2 gives the placement "top_p2" and priority 2; without a priority it
// gives "top_p" and 0.
ImpressionSummary::ImpressionSummary(const ImpressionData& data)
    : network(NetworkOf(data)),
      placement(data.AdGroupName + "_p" +
                (data.AdGroupPriority ? std::to_string(*data.AdGroupPriority) : "")),
      revenue(data.PublisherRevenue.value_or(0)),
      priority(data.AdGroupPriority.value_or(0)) {}

void RecordImpression(AdType type, const ImpressionSummary& impression) {
  AdvertisementData& data = Statistics();
  data.SetPriority(type, impression.priority);
  data.SetLastNetwork(type, impression.network);
  data.SetLastApproxPrice(type, impression.revenue);
  // This count is what HasSeenTooMany compares with the remote limit.
  data.IncrementAdImpressionCount(type);
}

}  // namespace kesto
