#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// Loads the game scene once the player's consent and the remote values are known.
class StartSceneController : public Behaviour {
 private:
  void OnStart() override;
  void OnConsentCompleted();
  void OnABTestingCompleted();
};

}  // namespace kesto::tow
