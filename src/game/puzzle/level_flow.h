// What a level needs of the game around it. The level finds both in the scene.
#pragma once

#include "engine/scene/scene_graph.h"

namespace kesto::tow {

class TruckManager;

// The attempt that a level is played in; GameManager in the game.
class LevelFlow : public Behaviour {
 public:
  // Throws when the scene has none.
  static LevelFlow& InScene() { return *Ref<LevelFlow>(Scene().Find<LevelFlow>()); }

  // True once the level is won.
  bool levelCompleted = false;
  // Set by the truck in the frame in which it accepts the load, a second or so before levelCompleted.
  bool loadAccepted = false;
  bool IsCreativeBuild = false;
  // The level's truck, which tells of itself as it wakes.
  Ref<TruckManager> truck;

  // From the moment the load is accepted, nothing but the win may end the attempt. The load is judged as
  // soon as anyone asks after the physics step that brought it aboard, so that no tap of that frame acts
  // before the win is known, whichever of the level's behaviours runs first.
  bool IsWon() const;

  // Must hold before the level is activated: its cars ask as they wake.
  virtual bool SpecialLevel() const = 0;
  // Seconds that a ramp's turn, an elevator's move and a move in the queue take.
  virtual float TweenDuration() const = 0;

  // The level has a ramp or an elevator.
  virtual void RotateButtonActive() = 0;
  // Run once, as a routine of the back bridge, as that begins to close.
  virtual Routine LevelCompleted() = 0;
  // Called in every frame in which the truck holds a wrong load.
  virtual void LevelFailed() = 0;
};

// The tutorial's hold on the rotate action; TutorialPanel in the game.
class RotateLesson : public Behaviour {
 public:
  // The lesson has asked for a turn. The rotate action clears it.
  bool rotateTheRamp = false;
};

}  // namespace kesto::tow
