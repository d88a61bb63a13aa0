#pragma once

#include "engine/ui/widget.h"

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
  // Real seconds until taps reach the screen again; 0 once they do.
  double SecondsLeft() const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  double _end = 0;
};

// On a button that a hold may cover: a button that looks ready must take its tap, so while taps are held
// it is not fully drawn, and it arrives over the hold's last moments, to stand ready as the hold ends.
class TapHoldEntrance final : public ui::Widget {
 public:
  void Restyle(ui::Placement& placement) override;

 private:
  void OnStart() override;

  Ref<TapHold> _hold;
};

// Over every screen of the game and under the SDK's popups and ads; it takes no tap until held.
void AddTapHold();
// Holds the taps of the scene's TapHold; does nothing in a scene without one.
void HoldTaps();

}  // namespace kesto::tow
