#pragma once

#include <string>

namespace kesto {

// The answer of an advertising-id lookup.
struct AdvertisingInfo {
  std::string IDFA;
  bool IsLimitAdTrackingEnabled = false;
};

}  // namespace kesto
