#include "services/native/native_plugins_stand_in.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/clock.h"
#include "engine/runtime/device.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

std::string AdvertisingIdOfDevice() {
  // The first 32 characters of the hash are cut into groups of 8, 4, 4, 4 and 12, the shape of a
  // UUID.
  const std::string hash = HashText("advertising id of " + ThisDevice().uniqueId);
  return fmt::format("{}-{}-{}-{}-{}", hash.substr(0, 8), hash.substr(8, 4), hash.substr(12, 4),
                     hash.substr(16, 4), hash.substr(20, 12));
}

}  // namespace

class NativePluginsStandIn::Object final : public INativeObject {
 public:
  Object(NativePluginsStandIn& plugins, std::string_view className)
      : _plugins(plugins), _className(className) {}

  NativeValue Call(std::string_view method, const NativeValue& argument) override {
    return _plugins.Call(_className, method, argument);
  }

 private:
  NativePluginsStandIn& _plugins;
  std::string _className;
};

NativePluginsStandIn::NativePluginsStandIn() : advertisingId(AdvertisingIdOfDevice()) {
  _classes[PluginClassName("KestoIDFAClass")] = {
      {"getAdId", [this] { return StartLookup(); }},
      {"idfaReturned", [this] { return LookupFinished(); }},
      {"returnIDFA", [this] { return LookupFinished() ? advertisingId : std::string(); }},
      {"isLimitAdTrackingEnabled", [this] { return limitAdTracking; }}};
  _classes[PluginClassName("KestoVibrationClass")] = {{"VibrateDevice", [] { return NativeValue(); }}};
  _classes[PluginClassName("NotificationStatusClass")] = {
      {"areNotificationsEnabled", [this] { return notificationsEnabled; }}};
}

std::unique_ptr<INativeObject> NativePluginsStandIn::GetStatic(std::string_view className,
                                                               std::string_view field) {
  if (className != kPlayerClass || field != "currentActivity") {
    throw NativeError(fmt::format("No static field {}.{}", className, field));
  }
  // This class is not in the table: the object serves as a constructor argument, and calling a
  // method on it throws.
  return std::make_unique<Object>(*this, "android.app.Activity");
}

std::unique_ptr<INativeObject> NativePluginsStandIn::Construct(std::string_view className,
                                                               INativeObject& /*argument*/) {
  if (!_classes.contains(className)) throw NativeError(fmt::format("No class \"{}\"", className));
  return std::make_unique<Object>(*this, className);
}

NativeValue NativePluginsStandIn::Call(const std::string& className, std::string_view method,
                                       const NativeValue& argument) {
  Json arguments = {{"class", className}};
  // Only an integer argument reaches the journal; a bool or a string is left out.
  if (const auto* number = std::get_if<int64_t>(&argument)) arguments["argument"] = *number;
  // Recorded before the checks, so calls that throw are in the journal too.
  _journal.Record(std::string(method), std::move(arguments));

  const auto methods = _classes.find(className);
  if (methods == _classes.end() || !methods->second.contains(method)) {
    throw NativeError(fmt::format("No method {}.{}", className, method));
  }
  if (failing) throw NativeError(fmt::format("{}.{} failed", className, method));
  return methods->second.at(method)();
}

NativeValue NativePluginsStandIn::StartLookup() {
  // Calling getAdId again restarts the wait.
  _lookupStartedAt = Time().Real();
  return {};
}

bool NativePluginsStandIn::LookupFinished() const {
  // False until a lookup has been started.
  return _lookupStartedAt && Time().Real() - *_lookupStartedAt >= lookupSeconds;
}

}  // namespace kesto
