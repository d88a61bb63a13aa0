/*
 * Pairs each platform setting with its stored name, which is spelled apart from the member and
 * survives its renaming.
 */
#include "platform/records/platform_settings.h"

#include "engine/storage/json.h"

namespace kesto {

void KestoPlatformSettings::Describe(Fields& fields) {
  fields("apiKeyAndroid", ApiKeyAndroid);
  fields("apiKeyIOS", ApiKeyIOS);
  fields("platformObjectTemplate", PlatformObjectTemplate);
  fields("debugMode", DebugMode);
  fields("environment", Environment);
}

}  // namespace kesto
