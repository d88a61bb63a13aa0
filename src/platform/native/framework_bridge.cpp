/*
 * Looks up the advertising id through the plug-in: it starts the query, polls until it is done and
 * copies the result into the caller's record.
 */
#include "platform/native/framework_bridge.h"

#include "services/native/native_plugins.h"

namespace kesto {

const std::string FrameworkBridge::IDFA_CLASS_NAME = PluginClassName("KestoIDFAClass");

std::unique_ptr<INativeObject> FrameworkBridge::UtilsClass() { return ConstructPlugin(*NATIVE_CLASS_NAME); }

Routine FrameworkBridge::GetAdvertisingInfo(AdvertisingInfo* answer) {
  *NATIVE_CLASS_NAME = IDFA_CLASS_NAME;
  UtilsClass()->Call("getAdId");
  while (!std::get<bool>(UtilsClass()->Call("idfaReturned"))) co_await RealSeconds(0.1);
  const NativeValue id = UtilsClass()->Call("returnIDFA");
  // An id that is not a string leaves IDFA unchanged.
  if (const auto* text = std::get_if<std::string>(&id)) answer->IDFA = *text;
  answer->IsLimitAdTrackingEnabled = std::get<bool>(UtilsClass()->Call("isLimitAdTrackingEnabled"));
}

}  // namespace kesto
