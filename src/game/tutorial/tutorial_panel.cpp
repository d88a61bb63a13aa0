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

namespace kesto::tow {
namespace {

// Of the second level; its second car comes into play after them.
constexpr size_t kTurns = 2;

Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

}  // namespace

void TutorialPanel::OnWake() {
  _level = GameManager::LevelsPassed();
  if (_level > 1) return Object().SetActive(false);
  _clickManager = Scene().Find<ClickManager>();
  _clickManager->CarSent.Add(this, &TutorialPanel::OnCarSent);
}

void TutorialPanel::OnStart() {
  CallAfter(*this, 2, [this] { ChooseCar(); });
  ShowHand(false);
  HandScaleDecrease();
}

// The queue and the ramps enable cars and open slots as they move, so the limits are renewed every frame.
void TutorialPanel::OnLateUpdate() {
  if (std::exchange(_clickManager->Rotate, false) && IsSecondLevel() && Target()) {
    if (index + 1 >= kTurns) Log::Info("SelectContainer");
    NextStep();
  }
  if (!Target()) {
    rotateTheRamp = true;
    return;
  }
  if (_clickManager->Car && !_isCarChoosed) SelectContainer();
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
  if (IsSecondLevel()) FindCar(cars.at(index < kTurns ? 1 : 0))->PassiveCar(false);
}

void TutorialPanel::ChooseCar() {
  CarController* car = LessonCar();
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

void TutorialPanel::OnCarSent(TowContainer& slot) {
  if (std::exchange(_openSlot, nullptr) != &slot) return;
  Log::Info("{}", slot.Object().name);
  if (!IsSecondLevel()) {
    StartRoutine(SelectedContainer());
  } else {
    index < kTurns ? RotateTheRamp() : NextStep();
  }
}

Routine TutorialPanel::SelectedContainer() {
  // Before the wait, which the win of the last step cuts short.
  Target()->ActivateArrowObject(false);
  co_await Seconds(3);
  NextStep();
}

void TutorialPanel::RotateTheRamp() {
  rotateTheRamp = true;
  Point(ui::RectOf(*target2).ScreenCenter(), "Rotate The Ramp");
}

void TutorialPanel::NextStep() {
  ++index;
  _isCarChoosed = false;
  Target() ? ChooseCar() : EndLesson();
}

void TutorialPanel::EndLesson() {
  ShowHand(false);
  for (TowContainer* slot : Scene().FindAll<TowContainer>()) slot->selectable = false;
  for (CarController* car : Scene().FindAll<CarController>()) car->PassiveCar(true);
}

void TutorialPanel::Point(Vec2 screenPoint, std::string hint) {
  ShowHand(true);
  _text->SetText(std::move(hint));
  ui::Rect& rect = ui::RectOf(*hand);
  _handMove.Kill();
  _handMove = TweenValue(rect, 0.5f, [&rect, from = rect.ScreenCenter(), screenPoint](float progress) {
    rect.MoveToScreenPoint(Lerp(from, screenPoint, progress));
  });
}

void TutorialPanel::ShowHand(bool shown) {
  hand->SetActive(shown);
  _text->Object().Parent()->SetActive(shown);
}

void TutorialPanel::HandScaleDecrease() {
  TweenScale(*hand, hand->LocalScale() / 2.f, 1).OnComplete({this, &TutorialPanel::HandScaleIncrease});
}

void TutorialPanel::HandScaleIncrease() {
  TweenScale(*hand, Vec3(1), 1).OnComplete({this, &TutorialPanel::HandScaleDecrease});
}

}  // namespace kesto::tow
