#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/listener_list.h"

namespace kesto {

struct FacebookAppEvent {
  std::string eventName;
  std::optional<float> sumValue;
  // Empty for an event without parameters.
  std::vector<std::pair<std::string, std::string>> parameters;
};

// The Facebook SDK. Main thread only.
class IFacebook {
 public:
  virtual ~IFacebook() = default;

  // The application's id at Facebook. Known before Init.
  virtual std::string AppId() const = 0;
  virtual bool IsInitialized() const = 0;
  // `onComplete` is called in a later frame, also when the start-up failed: ask IsInitialized. `onHideGame`
  // is told whether the game is shown whenever a Facebook dialog covers or uncovers it.
  virtual void Init(Listener<> onComplete, Listener<bool> onHideGame = {}) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const FacebookAppEvent& event) = 0;
};

}  // namespace kesto
