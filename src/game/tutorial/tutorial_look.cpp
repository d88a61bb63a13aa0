/*
 * Builds the tutorial's hint plate and pointing hand, and poses the hand so that it stays on the
 * screen. AddTutorialPanel fills in the label, hand, names and button that the panel works with
 * later. TurnHandToFit finds the picture by the name AddHand gives it, so the two must agree.
 */
#include "game/tutorial/tutorial_look.h"

#include "engine/render/display.h"
#include "engine/ui/builders.h"
#include "engine/ui/tree.h"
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
  // The shift of -kFingertip * 400 = (108, -156) brings the fingertip onto the node's middle, the
  // point that the panel moves.
  Image& picture = AddImage(hand, "hand", Vec2(kSize)).At(kCenter, -kFingertip * kSize).Named("Picture");
  RectOf(picture.Object()).origin = kCenter + kFingertip;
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
  // The panel asks for the first car at indices 0 and 1 and for the second at index 2, so this
  // order belongs with `cars`.
  tutorial.level2Targets = {"Bridge", "Upper 1", "Lower 1"};
  tutorial.cars = {"Car 1", "Car 2"};
  tutorial.target2 = rotateButton;
}

void TurnHandToFit(SceneObject& hand, Vec2 screenPoint) {
  constexpr float kMargin = 4;
  // Upright first, then mirrored, then turned ever further.
  constexpr float kTurns[] = {0, -30, 30, -60, 60, -90, 90, -120, 120, -150, 150, 180};
  SceneObject& picture = *hand.FindChild("Picture");
  const Box screen = Box{Vec2(0), Screen().Size()}.Grown(-kMargin);
  // The hand may be half way through its pulse, and elsewhere.
  const Vec2 fingertip = RectOf(hand).ScreenCenter();
  const float pulse = hand.LocalScale().x;
  for (const float turn : kTurns) {
    for (const float mirror : {1.f, -1.f}) {
      // Flipping the turn's sign too makes this pose the exact mirror image of the unmirrored one.
      picture.SetLocalScale({mirror, 1, 1}).SetLocalEuler({0, 0, turn * mirror});
      const Box drawn = Locate(picture).ScreenBox();
      // Undoes the pulse and moves the box to the goal: at pulse 0.5, an edge 50 from the
      // fingertip counts as 100.
      const Box there{(drawn.min - fingertip) / pulse + screenPoint,
                      (drawn.max - fingertip) / pulse + screenPoint};
      if (screen.Contains(there.min) && screen.Contains(there.max)) return;
    }
  }
  // None of the 24 poses fits, so the last one tried gives way to the upright one.
  picture.SetLocalScale(Vec3(1)).SetLocalEuler(Vec3(0));
}

}  // namespace kesto::tow
