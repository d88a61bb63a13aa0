#pragma once

#include <nlohmann/json.hpp>

#include "engine/runtime/container.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"
#include "platform/platform_services.h"
#include "services/backend/backend_stand_in.h"
#include "support/world.h"

namespace kesto::test {

// A run with the platform's services and the backend stand-in, and none of the SDK above them.
// The clock stands still while the stand-in answers, so a call takes no game time.
class PlatformWorld : public World {
 public:
  PlatformWorld() : World(BindServices) {}

  static BackendStandIn& Backend() { return Service<BackendStandIn>(); }

  // In debug mode, so that the client's console lines are in the log.
  static void Initialize(KestoPlatformSettings settings = {.DebugMode = true}) {
    KestoPlatform::Initialize(
        AppProperties{"1.2.3", 45, 6789},
        [] {
          return KestoSessionProperties{7, false};
        },
        settings);
  }

  // Initialises if needed, and runs until the bridge has announced one more login.
  void LogIn() {
    Initialize();
    const int before = LogCount("firing initialized event");
    KestoPlatform::UpdateUserConsent(true, true);
    Await([&] { return LogCount("firing initialized event") > before; });
  }

  void Await(const std::function<bool()>& condition) {
    if (!RunUntil(condition)) throw std::runtime_error("Waited in vain");
  }
  void AwaitDelivery() {
    Await([] { return KestoPlatform::PendingAnalyticsEventCount() == 0; });
    Step(2);
  }

  // One member of each of the backend's journal lines for that call.
  template <class T>
  std::vector<T> Received(std::string_view call, const std::string& pointer) {
    if (IsAppRunning()) Backend().FlushJournal();
    std::vector<T> values;
    for (const Json& line : ReadJournal(DataDir(), "backend", call)) {
      values.push_back(line.at(Json::json_pointer(pointer)).get<T>());
    }
    return values;
  }
  std::vector<std::string> ReceivedEvents() { return Received<std::string>("event", "/name"); }

 private:
  static void BindServices() { BindPlatformServices(BindLocalBackend(false)); }
};

}  // namespace kesto::test
