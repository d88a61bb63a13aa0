#pragma once

#include "game/framework/base_behaviour.h"

namespace kesto::tow::FBAndGA {

// Starts the Facebook SDK, and holds game time still while that covers the game.
class AnalyticsManager : public BaseBehaviour {
 public:
  void FBInitialize();

 private:
  void OnWake() override { FBInitialize(); }
  void InitCallback();
  void OnHideGame(bool isGameShown);
};

}  // namespace kesto::tow::FBAndGA
