#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// Loads the game scene once the player's consent and the remote values are known.
class StartSceneController : public Behaviour {
 public:
  // The title stays this much longer, or it would only flicker, or be seen only behind the consent popup.
  static constexpr float kTitleSeconds = 0.8f;

 private:
  void OnStart() override;
  void OnConsentCompleted();
  void OnABTestingCompleted();
};

}  // namespace kesto::tow
