#include "game/tutorial/tutorial_look.h"

#include "engine/ui/builders.h"
#include "game/tutorial/tutorial_panel.h"

namespace kesto::tow {
namespace {

using namespace ui;

SceneObject& AddHand(Parent parent) {
  constexpr float kSize = 400;
  // Of the picture, from its middle.
  constexpr Vec2 kFingertip(-0.27f, 0.39f);
  Rect& hand = AddNode(parent, "Hand").At(kCenter, {200, -500}).Sized(Vec2(170));
  AddPanel(hand, kWhite.WithAlpha(0.25f), kRound).Outlined(kWhite, 12).Decorative();
  AddImage(hand, "hand", Vec2(kSize)).At(kCenter, -kFingertip * kSize);
  return hand.Object();
}

}  // namespace

void AddTutorialPanel(SceneObject& canvas, SceneObject& rotateButton) {
  auto& tutorial = AddNode(canvas, "TutorialPanel").Object().Add<TutorialPanel>();
  Image& plate = AddPanel(tutorial, kInk.WithAlpha(0.85f), kRound).Outlined(kWhite, 7).Shadowed(kSoftShadow);
  plate.Decorative().At(kTop, {0, -590}).Sized({820, 124}).Named("Hint").Object().Add<Entrance>();
  tutorial._text =
      AddLabel(plate, "Tap To Select The Car", kHeadingText.WithSize(62).WithColor(kWhite).OneLine())
          .Fill({kGap, kGap, 0, 6});
  tutorial.hand = AddHand(tutorial);

  tutorial.level1Targets = {"Lower 3", "Lower 2", "Lower 1"};
  tutorial.level2Targets = {"Bridge", "Upper 1", "Lower 1"};
  tutorial.cars = {"Car 1", "Car 2"};
  tutorial.target2 = rotateButton;
}

}  // namespace kesto::tow
