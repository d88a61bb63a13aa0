#pragma once

#include <cstdint>
#include <string>

namespace kesto {

class Fields;

enum class EnvironmentMode { Sandbox, Live };

struct KestoPlatformSettings {
  static constexpr const char* kAsset = "settings/KestoPlatformSettings";

  std::string ApiKeyAndroid;
  // Used on every platform but Android.
  std::string ApiKeyIOS;
  // Optional: the template of the bridge's object, which must carry a KestoPlatformBehaviour.
  std::string PlatformObjectTemplate;
  // Sends the console, and with it the backend client's diagnostics, to the log.
  bool DebugMode = false;
  EnvironmentMode Environment = EnvironmentMode::Sandbox;

  void Describe(Fields& fields);
};

// What the SDK tells the backend about this installation.
struct AppProperties {
  std::string KestoSDKVersion = "0.0.0";
  int BuildNumber = 0;
  int64_t InstallTime = 0;
};

}  // namespace kesto
