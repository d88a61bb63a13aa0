#pragma once

#include <functional>
#include <map>
#include <optional>

#include "services/journal.h"
#include "services/native/native_plugins.h"

namespace kesto {

// The advertising-id, vibration and notification-status plug-ins. Journalled as "native-plugins".
class NativePluginsStandIn final : public INativePlugins {
 public:
  NativePluginsStandIn();

  // Derived from the device's id, so that it stays the same between runs.
  std::string advertisingId;
  bool limitAdTracking = false;
  // Real seconds from getAdId until idfaReturned is true.
  double lookupSeconds = 0.05;
  bool notificationsEnabled = true;
  // Every method throws.
  bool failing = false;

  std::unique_ptr<INativeObject> GetStatic(std::string_view className, std::string_view field) override;
  std::unique_ptr<INativeObject> Construct(std::string_view className, INativeObject& argument) override;

 private:
  class Object;
  using Methods = std::map<std::string_view, std::function<NativeValue()>>;

  NativeValue Call(const std::string& className, std::string_view method, const NativeValue& argument);
  NativeValue StartLookup();
  bool LookupFinished() const;

  std::map<std::string, Methods, std::less<>> _classes;
  std::optional<double> _lookupStartedAt;
  Journal _journal{"native-plugins"};
};

}  // namespace kesto
