#pragma once

#include <optional>
#include <string>

namespace kesto {

// What the mediation service reports about one counted impression. An absent text is empty.
struct ImpressionData {
  std::string AppVersion, AdUnitId, AdUnitName, AdUnitFormat, ImpressionId, Currency;
  std::optional<double> PublisherRevenue;
  std::string AdGroupId, AdGroupName, AdGroupType;
  std::optional<int> AdGroupPriority;
  std::string Country, Precision, NetworkName, NetworkPlacementId;
  // The whole record as JSON.
  std::string JsonRepresentation;
};

}  // namespace kesto
