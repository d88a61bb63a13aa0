#pragma once

#include <atomic>
#include <string>

namespace kesto {

class Fields;

enum class RuntimePlatform { Android, IPhone, Desktop };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// The phone that the window stands for, and the application on it: the asset "settings/device".
struct DeviceInfo {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string model, manufacturer, operatingSystem, language, country;
  float dpi = 160;
  std::string productName, applicationId, applicationVersion;

  void Describe(Fields& fields);
};

class Device : public DeviceInfo {
 public:
  // Made on the first run in a data folder and kept there.
  std::string uniqueId;
  // Any thread may read and set it.
  std::atomic<Reachability> reachability = Reachability::LocalNetwork;
  bool IsOnline() const { return reachability != Reachability::NotReachable; }

  // Logs the URL and hands it to the desktop, with no shell between. Only logs when `opensUrls` is off.
  void OpenUrl(const std::string& url);
  bool opensUrls = false;
};

// The running application's device.
Device& ThisDevice();

}  // namespace kesto
