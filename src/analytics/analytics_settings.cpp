/*
 * Builds the list of analytics adaptors from the settings asset. Each entry is read and checked by
 * AdaptorEntry, then its kind is looked up in kKinds to construct the adaptor with its name and
 * step.
 */
#include "analytics/analytics_settings.h"

#include <algorithm>
#include <map>

#include "analytics/adaptors/facebook_analytics_adaptor.h"
#include "analytics/adaptors/firebase_analytics_adaptor.h"
#include "analytics/adaptors/game_analytics_adaptor.h"
#include "analytics/adaptors/kesto_platform_analytics_adaptor.h"
#include "core/steps/step_graph.h"

namespace kesto {
namespace {

template <class T>
std::shared_ptr<AnalyticsAdaptor> Make(const std::string& name, SDKInitializationStep& step) {
  return std::make_shared<T>(name, step);
}

// A new adaptor class needs a line here before an asset can name it. The decltype only supplies
// the function type and creates no base adaptor.
const std::map<std::string, decltype(&Make<AnalyticsAdaptor>)> kKinds = {
    {"FacebookAnalyticsAdaptor", Make<FacebookAnalyticsAdaptor>},
    {"FirebaseAnalyticsAdaptor", Make<FirebaseAnalyticsAdaptor>},
    {"GameAnalyticsAdaptor", Make<GameAnalyticsAdaptor>},
    {"KestoPlatformAnalyticsAdaptor", Make<KestoPlatformAnalyticsAdaptor>},
};

struct AdaptorEntry {
  std::string kind;
  SDKInitializationStep* initStep = nullptr;

  bool operator==(const AdaptorEntry&) const = default;

  void Describe(Fields& fields) {
    fields.Required("kind", kind);
    fields.Check(kKinds.contains(kind), "kind", "is not an analytics adaptor");
    fields("initStep", initStep);
    fields.Check(initStep != nullptr, "initStep", "must name a step");
  }
};

}  // namespace

void AnalyticsSettings::Describe(Fields& fields) {
  std::vector<AdaptorEntry> entries;
  fields("analyticsAdaptors", entries);
  // An entry that repeats an earlier one names the same adaptor, which must not reach its service twice.
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    // Searches only the entries before this one. For A, B, A the third finds index 0 and shares
    // that pointer; this needs one push per entry, into a list that starts empty.
    const auto first = std::ranges::find(entries.begin(), entry, *entry);
    _analyticsAdaptors.push_back(first == entry ? kKinds.at(entry->kind)(entry->kind, *entry->initStep)
                                                : _analyticsAdaptors[first - entries.begin()]);
  }
}

}  // namespace kesto
