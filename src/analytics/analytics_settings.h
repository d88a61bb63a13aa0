#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "analytics/adaptors/analytics_adaptor.h"
#include "core/modules/analytics_module.h"

namespace kesto {

class Fields;

// In the asset, "analyticsAdaptors" lists {"kind": the adaptor's class, "initStep": the name of its step}.
class AnalyticsSettings : public IAnalyticsSettings {
 public:
  using Adaptors = std::vector<std::shared_ptr<AnalyticsAdaptor>>;

  const Adaptors& GetAnalyticsAdapters() const override { return _analyticsAdaptors; }
  void SetAnalyticsAdaptors(Adaptors adaptors) { _analyticsAdaptors = std::move(adaptors); }

  template <class T>
  bool HasAnalyticsAdapter() const {
    return std::ranges::any_of(
        _analyticsAdaptors, [](const auto& adaptor) { return dynamic_cast<T*>(adaptor.get()) != nullptr; });
  }

  // Only reads.
  void Describe(Fields& fields);

 private:
  Adaptors _analyticsAdaptors;
};

}  // namespace kesto
