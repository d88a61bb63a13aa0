#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// A panel that comes up over the level may come up under a finger that is busy with the level, or with a
// panel before it, and must not take a tap that was meant for those. So for a moment after it shows, no
// tap reaches anything. A tap that loads a scene or closes an ad needs no such hold: the pointer keeps the
// second of two quick taps from reaching what the first uncovered. Main thread.
class TapHold : public Behaviour {
 public:
  // Real seconds from the last Hold.
  static constexpr double kSeconds = 0.5;

  void Hold();

 private:
  void OnStart() override;
  void OnUpdate() override;

  double _end = 0;
};

// Over every screen of the game and under the SDK's popups and ads; it takes no tap until held.
void AddTapHold();
// Holds the taps of the scene's TapHold; does nothing in a scene without one.
void HoldTaps();

}  // namespace kesto::tow
