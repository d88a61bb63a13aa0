#pragma once

#include <string>

#include "game/cars/car_controller.h"
#include "game/level/level_group.h"
#include "game/puzzle/level_flow.h"
#include "game/puzzle/tow_container.h"
#include "support/level_solver.h"
#include "support/world.h"

namespace kesto::test {

// A level flow that only takes note.
class RecordingFlow : public tow::LevelFlow {
 public:
  bool special = false;
  float tweenDuration = 0.4f;
  int completions = 0;
  bool failed = false;
  Ref<SceneObject> rotateButton;

  bool SpecialLevel() const override { return special; }
  float TweenDuration() const override { return tweenDuration; }
  void RotateButtonActive() override { rotateButton->SetActive(true); }
  Routine LevelCompleted() override;
  void LevelFailed() override { failed = true; }
};

// A run of one level at a time, with a rotate button but without the SDK and the panels.
class PuzzleWorld : public World {
 public:
  explicit PuzzleWorld(AppConfig config = {});
  // Loads the level and waits for its first car.
  explicit PuzzleWorld(const tow::LevelData& level) : PuzzleWorld() { Load(level); }

  void Load(const tow::LevelData& level);
  // Plays the moves by taps, and waits until all is still again.
  void Make(const Solution& moves);
  void Tap(const std::string& object) { Play("tap-object \"" + object + "\""); }

  // Of the next level loaded.
  float tweenDuration = 0.4f;
  bool withLesson = false;

  RecordingFlow& Flow() const { return *_flow; }
  // Whether the truck has accepted its load.
  bool HasWon() const;
  // How many haptics of that type have been played.
  int Haptics(std::string_view type) const;
  // Each throws for an unknown name.
  tow::CarController& Car(const std::string& name) const {
    return *Ref<tow::CarController>(tow::FindCar(name));
  }
  tow::TowContainer& Slot(const std::string& name) const {
    return *Ref<tow::TowContainer>(tow::FindSlot(name));
  }

 private:
  void BuildScene();

  tow::LevelData _level;
  Ref<RecordingFlow> _flow;
};

// A press of the rotate button, among moves.
inline const Move kTurn;

// From the text of a level file.
tow::LevelData ParseLevel(std::string_view json);

// The campaign's level assets, then the special ones.
std::vector<std::string> AllLevels();

}  // namespace kesto::test
