#pragma once

#include <string>

namespace kesto {

class Fields;

// The switches of the whole SDK: the asset "settings/global_config".
struct KestoGlobalConfig {
  std::string iosAppId;
  std::string buildNumber;  // Decimal.
  bool analyticsEnabled = false;
  bool advertisementEnabled = false;
  bool attributionEnabled = false;
  // Off, every remote key answers its authored default.
  bool abTestingEnabled = false;

  void Describe(Fields& fields);
};

}  // namespace kesto
