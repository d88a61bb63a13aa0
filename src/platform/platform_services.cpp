/*
 * Fills the run's container with the backend access, protected store and native plug-ins that the
 * platform uses, and can start a local backend to stand in for the real one.
 */
#include "platform/platform_services.h"

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "platform/client/kesto_platform_client.h"
#include "services/backend/backend_stand_in.h"
#include "services/native/native_plugins_stand_in.h"
#include "services/secrets/device_key_store.h"

namespace kesto {

BackendAccess BindLocalBackend(bool debugPanel) {
  auto& standIn = Services().Bind(std::make_shared<BackendStandIn>(debugPanel));
  if (Time().IsVirtual()) {
    App().FrameMeasured.Add(&standIn, [&standIn](double, double) {
      if (!standIn.IsHanging()) KestoPlatformClient::WaitUntilIdle(std::chrono::seconds(5));
    });
  }
  return standIn.Access();
}

void BindPlatformServices(BackendAccess backend) {
  Services().Bind(std::make_shared<BackendAccess>(std::move(backend)));
  Services().Bind<IProtectedStore>(std::make_shared<DeviceKeyStore>(App().DataDir() / "device.key"));
  Services().Bind<INativePlugins>(std::make_shared<NativePluginsStandIn>());
}

}  // namespace kesto
