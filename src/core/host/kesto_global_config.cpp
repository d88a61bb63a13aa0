/*
 * Ties each switch of the SDK to its key in the settings asset; a key renamed here must be renamed
 * there too.
 */
#include "core/host/kesto_global_config.h"

#include "engine/storage/json.h"

namespace kesto {

void KestoGlobalConfig::Describe(Fields& fields) {
  fields("iosAppId", iosAppId);
  fields("buildNumber", buildNumber);
  fields("analyticsEnabled", analyticsEnabled);
  fields("advertisementEnabled", advertisementEnabled);
  fields("attributionEnabled", attributionEnabled);
  fields("abTestingEnabled", abTestingEnabled);
}

}  // namespace kesto
