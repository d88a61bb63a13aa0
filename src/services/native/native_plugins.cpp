/*
 * Names the publisher's plug-ins and constructs them through the INativePlugins service on the
 * running activity.
 */
#include "services/native/native_plugins.h"

#include "engine/runtime/container.h"

namespace kesto {

std::string PluginClassName(std::string_view shortName) {
  return std::string(KESTO_PLUGIN_PACKAGE ".").append(shortName);
}

std::unique_ptr<INativeObject> ConstructPlugin(std::string_view className) {
  auto& plugins = Service<INativePlugins>();
  // The activity's wrapper is a temporary that is destroyed once Construct has returned.
  return plugins.Construct(className, *plugins.GetStatic(INativePlugins::kPlayerClass, "currentActivity"));
}

}  // namespace kesto
