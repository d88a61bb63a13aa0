/*
 * Chooses the backend and adds notifications to the SDK. With --backend the given host is checked
 * and combined with a key from the environment and optional certificates; without it a local
 * backend is bound. The notification template is registered here, and its initializer is queued
 * for the host.
 */
#include <cstdlib>

#include "app/sdk/sdk_composition.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/files.h"
#include "notifications/notification_controller.h"
#include "notifications/notification_initializer.h"
#include "platform/platform_services.h"
#include "services/notifications/notification_service_stand_in.h"

namespace kesto {
namespace {

// HOST, HOST:PORT or [ADDRESS]:PORT, as a URL writes them.
bool IsHostAndPort(std::string_view text) {
  // None of these belongs in a host and port; they would bring in a path, a user name, a query or
  // a space.
  if (text.find_first_of("/\\@?# \t") != std::string_view::npos) return false;
  size_t hostLength = text.find(':');
  // An address in brackets has colons of its own, so the host ends after the bracket: "[::1]:8443"
  // splits into "[::1]" and ":8443". Without brackets "::1" has its first colon at 0, which leaves
  // an empty host, and is refused.
  if (text.starts_with('[')) {
    hostLength = text.find(']');
    if (hostLength == std::string_view::npos) return false;
    ++hostLength;
  }
  // Without a colon `hostLength` is npos, so the host takes the whole text and the port is empty.
  const std::string_view host = text.substr(0, hostLength), port = text.substr(host.size());
  if (host.empty() || host == "[]") return false;
  if (port.empty()) return true;
  // What follows the host has to begin with a colon, so "[::1]8443" is refused.
  const std::optional<int> number = port.starts_with(':') ? ParseInt(port.substr(1)) : std::nullopt;
  return number && *number >= 1 && *number <= 65535;
}

BackendAccess NamedBackend(const Options& options) {
  if (!IsHostAndPort(options.backend)) {
    throw ConfigError("--backend: \"" + options.backend + "\" is not HOST[:PORT]");
  }
  BackendAccess access{.domain = options.backend};
  if (const char* key = std::getenv("KESTO_API_KEY")) access.apiKey = key;
  if (!options.backendCa.empty()) {
    try {
      // A file that cannot be read becomes an empty text, which the search for the certificate
      // marker then refuses.
      access.trustedCertificates = ReadFile(options.backendCa).value_or("");
    } catch (const FileTooLarge& error) {
      throw ConfigError(std::string("--backend-ca: ") + error.what());
    }
    if (access.trustedCertificates.find("CERTIFICATE-----") == std::string::npos) {
      throw ConfigError("--backend-ca: " + options.backendCa.string() + " holds no PEM certificate");
    }
  }
  return access;
}

BackendAccess LocalBackend(const Options& options) {
  // Refused rather than ignored, so that nobody believes the certificates to be in use.
  if (!options.backendCa.empty()) throw ConfigError("--backend-ca needs --backend");
  return BindLocalBackend(options.debugPanel);
}

}  // namespace

void ComposePlatform(const Options& options, SdkParts& sdk) {
  BindPlatformServices(options.backend.empty() ? LocalBackend(options) : NamedBackend(options));
  Services().Bind<INotificationService>(std::make_shared<NotificationServiceStandIn>());

  Scene().RegisterTemplate(NotificationInitializer::kTemplate, [](SceneObject& object) {
    // The manager is added first, being the argument from which the controller is made.
    object.Add<NotificationController>(object.Add<NotificationManager>());
  });
  sdk.hostInitializers.emplace_back(NotificationInitializer::Init);
}

}  // namespace kesto
