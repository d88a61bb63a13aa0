/*
 * Reads the attribution part of the configuration: the list of adaptors, each built from its own
 * entry, and the three event tokens.
 */
#include "analytics/attribution/attribution_settings.h"

#include "analytics/attribution/adjust_attribution_adaptor.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

struct AdaptorEntry {
  std::string kind;
  AdjustAttributionAdaptor::Settings adjust;

  void Describe(Fields& fields) {
    fields.Required("kind", kind);
    fields.Check(kind == "AdjustAttributionAdaptor", "kind", "is not an attribution adaptor");
    adjust.Describe(fields);
  }
};

}  // namespace

void AttributionSettings::Describe(Fields& fields) {
  std::vector<AdaptorEntry> entries;
  // The entries are read into a temporary list first, because an adaptor takes its settings in its
  // constructor and keeps them const.
  fields("attributionAdaptors", entries);
  for (const AdaptorEntry& entry : entries) {
    _attributionAdaptors.push_back(std::make_shared<AdjustAttributionAdaptor>(entry.adjust));
  }
  fields("level20PassedToken", _level20PassedToken);
  fields("rewardedImpressionToken", _rewardedImpressionToken);
  fields("interstitialImpressionToken", _interstitialImpressionToken);
}

}  // namespace kesto
