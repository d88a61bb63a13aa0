#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// A tap that loads a scene is often the first of two quick ones, and the second then lands on the scene
// that follows, where the same place may hold the same button: a second skip, a second retry. So a scene
// takes no tap for as long as a double tap lasts after it is loaded. Main thread.
class TapHold : public Behaviour {
 public:
  // Real seconds, from the scene's first frame or from the last Hold.
  static constexpr double kSeconds = 0.5;

  // Holds taps again, for a panel that comes up where the player's finger may be busy with something else.
  void Hold();

 private:
  void OnStart() override { Hold(); }
  void OnUpdate() override;

  double _end = 0;
};

// Covers the scene being built, over every screen of the game and under the SDK's popups and ads.
void AddTapHold();
// Holds the taps of the scene's TapHold again; does nothing in a scene without one.
void HoldTaps();

}  // namespace kesto::tow
