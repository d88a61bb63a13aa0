#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto::tow {

class CarController;
class LevelFlow;
class PuzzleManager;
class TowContainer;

// The truck. In every frame in which its trigger holds exactly the goal's number of cars it has the load
// judged, and found wrong only once none of them drives; on a win it closes the back bridge and drives off.
class TruckManager : public Behaviour {
 public:
  explicit TruckManager(int goalCount) : goal(goalCount) {}

  bool isSpecialLevel = false;

  int Goal() const { return goal; }
  // From the frame in which the load was accepted, a second before the level counts as completed.
  bool HasWon() const { return !Enabled(); }
  // Judges the load as the last physics step left it, once, whoever asks first.
  void Judge();
  void HighlightSetActiveAllContainers(bool isActive);

  Routine CompletedProgress(Ref<TowContainer> bridge);
  // Drives off with every car of the scene.
  void Move();

  void OnTriggerStay(SceneObject& other) override;
  void OnTriggerExit(SceneObject& other) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  bool AcceptsLoad();

  int goal;
  bool _judged = false;
  std::vector<Ref<CarController>> _carControllers;
  Ref<PuzzleManager> _puzzleManager;
  Ref<LevelFlow> _gameManager;
};

}  // namespace kesto::tow
