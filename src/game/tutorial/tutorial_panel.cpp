#include "game/tutorial/tutorial_panel.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/cars/car_controller.h"
#include "game/cars/car_mover.h"
#include "game/flow/game_manager.h"
#include "game/level/level_group.h"
#include "game/puzzle/click_manager.h"
#include "game/puzzle/tow_container.h"
#include "game/tutorial/tutorial_look.h"

namespace kesto::tow {
namespace {

// Of the second level; its second car comes into play after them.
constexpr size_t kTurns = 2;
constexpr float kOpeningSeconds = 2;

Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

}  // namespace

void TutorialPanel::OnWake() {
  _level = GameManager::LevelsPassed();
  if (_level > 1) return Object().SetActive(false);
  _clickManager = Scene().Find<ClickManager>();
  // A step is done when a car is sent where the hand points, not at a tap there: a tap that the input
  // ignores, or a second one on the same slot, would take a step that no car has made.
  _clickManager->CarSent.Add(this, &TutorialPanel::OnCarSent);
}

void TutorialPanel::OnStart() {
  if (IsSecondLevel()) {
    StartRoutine(ChooseCarL2(0, kOpeningSeconds));
  } else {
    CallAfter(*this, kOpeningSeconds, [this] { ChooseCar(); });
  }
  ShowHand(false);
  HandScaleDecrease();
}

// The queue enables each car as it comes forward, and a slot opened for one car would take any other, so the
// limits hold from the first frame and are renewed in every frame. Set once, after a second, they would let a
// careless player park a car where the lesson wants another, and following the hand would not finish the
// level.
void TutorialPanel::OnLateUpdate() {
  if (std::exchange(_clickManager->Rotate, false) && IsSecondLevel() && Target()) {
    if (_i >= kTurns) Log::Info("SelectContainer");
    ++index;
    _isCarChoosed = false;
    StartRoutine(ChooseCarL2(_i < kTurns ? 0 : 1, 0));
    if (!Target()) EndLesson();
  }
  if (!Target()) {
    rotateTheRamp = true;
    return;
  }
  const bool isLessonCarSelected = _clickManager->Car && _clickManager->Car == LessonCar();
  if (isLessonCarSelected && !_isCarChoosed) SelectContainer();
  if (!isLessonCarSelected && _openSlot) AskForTheCarAgain();
  ContainersPassive();
  CarPassive();
}

TowContainer* TutorialPanel::Target() const {
  return index < Targets().size() ? FindSlot(Targets()[index]) : nullptr;
}

CarController* TutorialPanel::LessonCar() const {
  if (IsSecondLevel()) return FindCar(cars.at(index < kTurns ? 0 : 1));
  const CarMover& queue = *Ref<CarMover>(Scene().Find<CarMover>());
  return queue.cars.empty() ? nullptr : queue.cars.front().Get();
}

void TutorialPanel::ContainersPassive() {
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) slot->selectable = _openSlot != slot;
}

void TutorialPanel::CarPassive() {
  if (!IsSecondLevel() || index >= kTurns) return;
  CarController& second = *FindCar(cars.at(1));
  if (second.Enabled()) _heldBack = second;
  second.PassiveCar(false);
}

void TutorialPanel::ChooseCar() { PointAtCar(LessonCar()); }

Routine TutorialPanel::ChooseCarL2(int i, float time) {
  co_await Seconds(time);
  PointAtCar(FindCar(cars.at(i)));
}

void TutorialPanel::PointAtCar(CarController* car) {
  if (!car || _isCarChoosed || !Target()) return;
  car->PassiveCar(true);
  Point(OnScreen(car->Object().Position()), "Tap To Select The Car");
}

void TutorialPanel::SelectContainer() {
  _isCarChoosed = true;
  _openSlot = Target();
  if (!IsSecondLevel()) _openSlot->ActivateArrowObject(true);
  Point(OnScreen(_openSlot->stopPosition), "Tap To Move The Car");
}

// A stray tap has dropped the selection, so a tap where the hand points would do nothing.
void TutorialPanel::AskForTheCarAgain() {
  std::exchange(_openSlot, nullptr)->ActivateArrowObject(false);
  _isCarChoosed = false;
  ChooseCar();
}

void TutorialPanel::OnCarSent(TowContainer& slot) {
  if (std::exchange(_openSlot, nullptr) != &slot) return;
  Log::Info("{}", slot.Object().name);
  if (IsSecondLevel()) return RotateTheRamp();
  StartRoutine(SelectedContainer());
}

Routine TutorialPanel::SelectedContainer() {
  co_await Seconds(3);
  _isCarChoosed = false;
  ChooseCar();
  Target()->ActivateArrowObject(false);
  if (++index == level1Targets.size()) EndLesson();
}

void TutorialPanel::RotateTheRamp() {
  rotateTheRamp = true;
  ++_i;
  Point(ui::RectOf(*target2).ScreenCenter(), "Rotate The Ramp");
}

// Every slot takes a car again, and a car that the queue brought forward and the lesson kept back may be
// picked. The others stay as the queue and the level left them: a car still waiting in the queue, or a wreck,
// would drive off from where it stands.
void TutorialPanel::EndLesson() {
  ShowHand(false);
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) slot->selectable = false;
  if (CarController* car = _heldBack.Get()) car->PassiveCar(true);
}

// The truck drives off with its slots once the level is won, and an arrow that bobs where it was shown would
// stay behind in the air.
void TutorialPanel::OnDisable() {
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) slot->ActivateArrowObject(false);
}

void TutorialPanel::Point(Vec2 screenPoint, std::string hint) {
  ShowHand(true);
  _text->SetText(std::move(hint));
  ui::Rect& rect = ui::RectOf(*hand);
  TurnHandToFit(*hand, screenPoint);
  _handMove.Kill();
  _handMove = TweenValue(rect, 0.5f, [&rect, from = rect.ScreenCenter(), screenPoint](float progress) {
    rect.MoveToScreenPoint(Lerp(from, screenPoint, progress));
  });
}

void TutorialPanel::HandScaleDecrease() {
  TweenScale(*hand, hand->LocalScale() / 2.f, 1).OnComplete({this, &TutorialPanel::HandScaleIncrease});
}

void TutorialPanel::HandScaleIncrease() {
  TweenScale(*hand, Vec3(1), 1).OnComplete({this, &TutorialPanel::HandScaleDecrease});
}

}  // namespace kesto::tow
