#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "game/puzzle/level_flow.h"

namespace kesto::ui {
class Label;
}

namespace kesto::tow {

class CarController;
class ClickManager;
class TowContainer;

// The hand and the hint of the first two levels; on any later one it hides itself. It watches the player's
// input, and lets only the slot that it points at take a car, and only the car that it asked for. The hint
// stays up until the level is won. When its targets have run out, it leaves the level to the player.
//
// The first level: select the front car, send it, and again. The second: select, send and turn, twice with
// the first car, then send the second, after which it points at the rotate button until the level is won.
class TutorialPanel : public RotateLesson {
 public:
  // Its middle is the fingertip.
  Ref<SceneObject> hand;
  // The hint, alone on a plate, which is its parent.
  Ref<ui::Label> _text;
  // By name, since a level is built only after this has woken: the slots to send a car to, in order.
  std::vector<std::string> level1Targets, level2Targets;
  // The second level's two cars.
  std::vector<std::string> cars;
  // The rotate button.
  Ref<SceneObject> target2;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  bool IsSecondLevel() const { return _level == 1; }
  const std::vector<std::string>& Targets() const { return IsSecondLevel() ? level2Targets : level1Targets; }
  // Null once the lesson is over.
  TowContainer* Target() const;
  CarController* LessonCar() const;

  void ContainersPassive();
  void CarPassive();
  void ChooseCar();
  Routine ChooseCarL2(int i, float time);
  void PointAtCar(CarController* car);
  void SelectContainer();
  void AskForTheCarAgain();
  void OnCarSent(TowContainer& slot);
  Routine SelectedContainer();
  void RotateTheRamp();
  void EndLesson();

  void Point(Vec2 screenPoint, std::string hint);
  void ShowHand(bool shown) { hand->SetActive(shown); }
  void HandScaleDecrease();
  void HandScaleIncrease();

  Ref<ClickManager> _clickManager;
  // 0 or 1.
  int _level = 0;
  // Among the targets.
  size_t index = 0;
  // How often it has asked for a turn.
  size_t _i = 0;
  // From a car's selection until the step is over.
  bool _isCarChoosed = false;
  // The one slot that takes a car.
  Ref<TowContainer> _openSlot;
  // The second level's second car, once the queue has brought it forward and the lesson has held it back.
  Ref<CarController> _heldBack;
  Tween _handMove;
};

}  // namespace kesto::tow
