/*
 * Maps the device's description to named fields, and opens URLs by starting the desktop's opener
 * as a child process without waiting for it.
 */
#include "engine/runtime/device.h"

#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace kesto {

void DeviceInfo::Describe(Fields& fields) {
  fields("platform", platform);
  fields("model", model);
  fields("manufacturer", manufacturer);
  fields("operatingSystem", operatingSystem);
  fields("language", language);
  fields("country", country);
  fields("dpi", dpi);
  fields.Required("productName", productName);
  fields.Required("applicationId", applicationId);
  fields.Required("applicationVersion", applicationVersion);
  fields.Check(dpi > 0, "dpi", "must be positive");
}

void Device::OpenUrl(const std::string& url) {
  Log::Info("Opening URL: {}", url);
  if (!opensUrls) return;
  // The opener would take a leading dash for an option.
  if (url.empty() || url.starts_with('-')) {
    Log::Error("Not a URL: \"{}\"", url);
    return;
  }
  // The argument array needs writable strings, hence the copies. The URL stays a single argument,
  // whatever characters it holds.
  std::string program = "xdg-open", argument = url;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  // The detached thread below waits for this process, so that it does not stay behind as a zombie
  // once it exits.
  pid_t child = 0;
  // The error is the return value here, not errno.
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
    Log::Error("Cannot open {}: {}: {}", url, program, std::strerror(error));
    return;
  }
  // The opener may live as long as the browser it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace kesto
