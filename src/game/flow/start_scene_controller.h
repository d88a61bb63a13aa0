#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// Loads the game scene once the player's consent and the remote values are known.
class StartSceneController : public Behaviour {
 public:
  // The title stays this long into the run however fast the SDK is, so that it does not merely flicker.
  static constexpr float kTitleSeconds = 1.2f;

 private:
  void OnStart() override;
  void OnConsentCompleted();
  void OnABTestingCompleted();
};

}  // namespace kesto::tow
