// What requests tell the mediation service about the player's earlier ads, and what its answers add to that.
#pragma once

#include <string>

#include "core/data/advertisement_data.h"

namespace kesto {

struct ImpressionData;

// Nine "key:value" pairs joined by commas. Main thread only.
std::string TargetingKeywords(AdvertisementData::AdType type);

void RecordRequestStatus(AdvertisementData::AdType type, bool loaded);

// An impression as the ad module's listeners hear of it.
struct ImpressionSummary {
  explicit ImpressionSummary(const ImpressionData& data);

  std::string network, placement;
  double revenue;
  int priority;
};

// From any thread.
void RecordImpression(AdvertisementData::AdType type, const ImpressionSummary& impression);

}  // namespace kesto
