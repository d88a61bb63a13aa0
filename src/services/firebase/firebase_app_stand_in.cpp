#include "services/firebase/firebase_app_stand_in.h"

#include <nlohmann/json.hpp>

namespace kesto {

void FirebaseAppStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
  _journal.Record("CheckAndFixDependenciesAsync", {{"status", EnumName(_settings.status)}});
  _thread.Post([status = _settings.status, onChecked = std::move(onChecked)] { onChecked(status); });
}

}  // namespace kesto
