/*
 * Sends raw presses, moves and releases at a button in the middle of the screen and checks who
 * receives them: the button, something above it, or the world behind the interface. Most checks go
 * through TapClicks, which presses and releases at one point and tells whether the click count
 * rose. The rest follow a press over time, through drags, second taps and targets destroyed while
 * held.
 */
#include "engine/ui/pointer_router.h"
#include "ui_fixture.h"

namespace kesto::ui {
namespace {

class Pointer : public UiTest {
 protected:
  bool TapClicks(Vec2 point = {250, 500}) {
    const int before = clicks;
    Send({{Press, point}, {Release, point}});
    return clicks > before;
  }

  int clicks = 0;
  // Members are set up in this order, and the button needs the panel. The button covers x 150 to
  // 350 and y 450 to 550.
  Rect& panel = AddNode(canvas);
  Button& button = AddButton(panel, "Go").Sized({200, 100}).OnClicked([this] { ++clicks; });
};

TEST_F(Pointer, AClickBeginsAndEndsOnTheButton) {
  EXPECT_TRUE(TapClicks());
  EXPECT_FALSE(TapClicks({140, 500}));
  Send({{Press, {250, 500}}, {Release, {250, 700}}, {Press, {250, 700}}, {Release, {250, 500}}});
  EXPECT_EQ(clicks, 1);
  // Leaving the button on the way does not cancel the click; only the two ends count.
  Send({{Press, {160, 500}}, {Move, {300, 900}}, {Release, {340, 500}}});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, TheHitAreaTurnsScalesAndIsClipped) {
  button.Object().SetLocalEuler({0, 0, 45});
  // After the turn the long side points to the upper right. Both points are about 85 from the
  // centre, within the half length of 100 but beyond the half height of 50.
  EXPECT_TRUE(TapClicks({310, 440}));
  EXPECT_FALSE(TapClicks({310, 560}));
  button.Object().SetLocalScale(Vec3(0));
  EXPECT_FALSE(TapClicks());

  button.Object().SetLocalScale(Vec3(1));
  panel.Sized({40, 40}).Object().Add<Clip>();
  EXPECT_TRUE(TapClicks());
  // This point is still on the turned button, but outside the 40 by 40 panel that now clips it.
  EXPECT_FALSE(TapClicks({280, 470}));
}

TEST_F(Pointer, WhatLiesOnTopBlocksUnlessItLetsPressesThrough) {
  AddBlocker(PixelCanvas(-1));
  AddLabel(canvas, "over it");
  AddIcon(canvas, "star", 300);
  EXPECT_TRUE(TapClicks());

  SceneObject& overlay = PixelCanvas(1);
  AddBlocker(overlay);
  EXPECT_FALSE(TapClicks());
  overlay.Add<CanvasGroup>().blocksInput = false;
  EXPECT_TRUE(TapClicks());

  AddBlocker(canvas);
  EXPECT_FALSE(TapClicks());
  button.Object().SetSiblingIndex(0);
  // A canvas of its own with order 2 lifts the panel over the blocker beside it and over the
  // overlay.
  panel.Object().Add<Canvas>(2);
  EXPECT_TRUE(TapClicks());
}

TEST_F(Pointer, ADisabledButtonSwallowsThePress) {
  button.interactable = false;
  EXPECT_FALSE(TapClicks());
  EXPECT_TRUE(Input().PressBeganOnUi());

  button.interactable = true;
  panel.Object().Add<CanvasGroup>().interactable = false;
  EXPECT_FALSE(TapClicks());
  EXPECT_TRUE(Input().PressBeganOnUi());
}

TEST_F(Pointer, TheSecondHalfOfADoubleTapReachesOnlyWhatTheFirstPressed) {
  const InputEvent again{.kind = Press, .position = {250, 500}, .isSecondTap = true}, up{Release, {250, 500}};
  EXPECT_TRUE(TapClicks());
  Send({again, up});
  EXPECT_EQ(clicks, 2);

  Button& cover = AddButton(canvas, "Close").Sized({200, 100});
  cover.OnClicked([&] { cover.Hidden(); });
  // This tap presses Close, which hides itself. The second half then falls on Go at the same spot
  // and must not click it.
  TapClicks();
  Send({again, up});
  EXPECT_EQ(clicks, 2);

  EXPECT_TRUE(TapClicks());
  button.Hidden();
  Send({again});
  // With the button gone, the second half must not fall through to the world either.
  EXPECT_FALSE(Input().WorldPressed());
}

// A button that closes what it sits on, as an ad's Close button does, over "Go" or over bare ground: a tap
// again within reach of its click, before a second has gone by, reaches neither.
TEST_F(Pointer, ASlowSecondTapAtTheSpotOfAClickThatDestroyedItsButtonReachesNothing) {
  // The reach is a share of the screen's width of 500, and the time is counted at 30 frames a
  // second.
  constexpr float kReach = PointerRouter::kSecondTapReach * 500;
  constexpr int kFrames = static_cast<int>(PointerRouter::kSecondTapSeconds * 30);
  struct Case {
    bool overGo;
    float away;
    int framesLater;
    bool reaches;
  };
  const Case cases[] = {
      {true, 0, kFrames - 1, false}, {true, kReach - 1, 2, false},   {true, 0, kFrames, true},
      {true, kReach + 1, 2, true},   {false, 0, kFrames - 1, false}, {false, 0, kFrames, true},
  };
  for (const auto& [overGo, away, framesLater, reaches] : cases) {
    SCOPED_TRACE(testing::Message() << (overGo ? "over Go, " : "over the ground, ") << away << " away, "
                                    << framesLater << " frames later");
    SceneObject& ad = PixelCanvas(1);
    Button& close = AddButton(ad, "Close").Sized({60, 60}).OnClicked([&] { ad.Destroy(); });
    if (!overGo) close.At(kBottomLeft, {20, 20});
    // Clear of the case before.
    world.Step(kFrames);
    // The place is read before the click, which destroys the button it comes from.
    const Vec2 click = RectOf(close.Object()).ScreenCenter();
    const int before = clicks;
    Send({{Press, click}, {Release, click}});
    // One frame fewer is stepped, as the press sent next counts as a frame itself.
    world.Step(framesLater - 1);
    const Vec2 again = click + Vec2(away, 0);
    Send({{Press, again}});
    if (!overGo) {
      EXPECT_EQ(Input().WorldPressed(), reaches);
    }
    Send({{Release, again}});
    EXPECT_EQ(clicks > before, reaches && overGo);
  }
}

TEST_F(Pointer, APressBelongsToTheUiOrTheWorldFromItsStart) {
  Send({{Press, {10, 10}}});
  EXPECT_TRUE(Input().WorldPressed());
  Send({{Release, {10, 10}}});

  // The handler destroys the panel in the middle of the press. The press still belongs to the
  // interface, though nothing is under the pointer any more, and the release must cope with a
  // target that is gone.
  button.Object().Add<PointerArea>().Pressed.Add([&](const PointerEvent&) { panel.Object().DestroyNow(); });
  Send({{Press, {250, 500}}});
  EXPECT_TRUE(Input().PointerWentDown());
  EXPECT_FALSE(IsPointerOverUi());
  EXPECT_FALSE(Input().WorldPressed());
  Send({{Release, {250, 500}}});
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

TEST_F(Pointer, ADragReportsAllOfItsMovementAndIsNoClick) {
  Vec2 moved(0);
  button.Object().Add<PointerArea>().Dragged.Add([&](const PointerEvent& event) { moved += event.delta; });
  Send({{Press, {250, 500}}, {Move, {253, 500}}});
  // Three pixels are too few to start a drag, but they are not lost: the total runs from the press
  // at (250, 500) to the release at (290, 510).
  EXPECT_EQ(moved, Vec2(0));
  Send({{Move, {280, 510}}, {Release, {290, 510}}});
  EXPECT_EQ(moved, Vec2(40, 10));
  // The release is still over the button, so it is the drag that rules out the click.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kesto::ui
