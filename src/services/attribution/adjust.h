#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/listener_list.h"

namespace kesto {

enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustEnvironment { Sandbox, Production };

// Signs the requests. Never to be logged or journalled.
struct AdjustAppSecret {
  int64_t id = 0;
  std::array<int64_t, 4> info{};
};

// Where the service believes that the player came from.
struct AdjustAttribution {
  std::string adid;  // The device's id at Adjust.
  std::string network;
};

// How a session or an event fared at the service.
struct AdjustResult {
  std::string message;
  std::string eventToken;  // Empty for a session.
};

struct AdjustConfig {
  static constexpr const char* kUrlStrategyIndia = "india";

  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Sandbox;
  AdjustAppSecret appSecret;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool eventBuffering = false, sendInBackground = false, launchDeferredDeeplink = true;
  std::string urlStrategy;

  // The scene object that receives the service's messages, and the callbacks they end in, on the main thread.
  std::string sceneName;
  Listener<const AdjustResult&> sessionSuccess, sessionFailure, eventSuccess, eventFailure;
  Listener<const AdjustAttribution&> attributionChanged;
  Listener<int> conversionValueUpdated;
};

struct AdjustEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string eventToken;
  std::optional<Revenue> revenue;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// The Adjust attribution service. Start it on the main thread; any thread may track.
class IAdjust {
 public:
  static constexpr const char* kAdRevenueSourceMopub = "mopub";

  virtual ~IAdjust() = default;
  virtual void Start(AdjustConfig config) = 0;
  virtual void TrackEvent(const AdjustEvent& event) = 0;
  // `payload` is the source's own JSON record of one impression.
  virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace kesto
