/*
 * Checks where rectangles end up on a 500 by 1000 screen, as left, top, width and height. It goes
 * from single anchored nodes through scaling and rotation to rows, columns, grids and long lists.
 * Positions are mostly read straight after a change, without a step, so the layout has to catch up
 * when it is asked.
 */
#include "ui_fixture.h"

namespace kesto::ui {
namespace {

using Layout = UiTest;

TEST_F(Layout, AnchorsPlaceARectangleInItsParent) {
  EXPECT_THAT(AddNode(canvas), Covers(0, 0, 500, 1000));
  EXPECT_THAT(AddNode(canvas).Fill({10, 20, 30, 40}), Covers(10, 30, 470, 930));
  EXPECT_THAT(AddNode(canvas).Sized({100, 50}), Covers(200, 475, 100, 50));
  // Offsets count upwards, so -20 moves the node down from the top edge, while the expected top is
  // measured downwards.
  EXPECT_THAT(AddNode(canvas).At(kTopRight, {-10, -20}).Sized({100, 50}), Covers(390, 20, 100, 50));
  EXPECT_THAT(AddNode(canvas).Sized({100, 50}).At(kBottomLeft, {10, 20}), Covers(10, 930, 100, 50));
  EXPECT_THAT(AddNode(canvas).DockBottom(100, 50, 20), Covers(20, 850, 460, 100));
  EXPECT_THAT(AddNode(AddNode(canvas).DockTop(200)).Anchored({0.5f, 0}, {1, 0.25f}),
              Covers(250, 150, 250, 50));
}

TEST_F(Layout, TheScalerBlendsTheWidthAndHeightRatios) {
  Canvas& scaler = *canvas.Get<Canvas>();
  scaler.referenceResolution = {2000, 1000};
  // The width ratio is 0.25 and the height ratio 1. Halfway gives 0.5, their geometric mean, and
  // not 0.625.
  for (auto [match, scale] : {std::pair{0.f, 0.25f}, {1.f, 1.f}, {0.5f, 0.5f}}) {
    scaler.matchWidthOrHeight = match;
    EXPECT_THAT(AddNode(canvas).At(kTopLeft).Sized({100, 40}), Covers(0, 0, 100 * scale, 40 * scale));
  }
}

TEST_F(Layout, ChildrenFollowScaleAndRotation) {
  Rect& wheel = AddNode(canvas).Sized({200, 200});
  Rect& mark = AddNode(wheel).At(kTop).Sized({20, 40});
  wheel.Object().SetLocalEuler({0, 0, 90}).SetLocalScale(Vec3(2));
  // The quarter turn brings the mark from the top of the wheel to its left, and the scale makes it
  // 80 by 40, starting at 250 - 200 = 50.
  EXPECT_THAT(mark, Covers(50, 480, 80, 40));

  mark.MoveToScreenPoint({100, 100});
  EXPECT_THAT(mark, Covers(60, 80, 80, 40));
}

TEST_F(Layout, ARowSharesItsSpareWidthByFlex) {
  auto& row = AddRow(canvas, 10).Padded({20, 5}).DockTop(110).Aligned(kTopLeft);
  Rect &fixed = AddNode(row).Sized({80, 40}), &one = AddNode(row), &two = AddNode(row).Height(60).Flex(2);
  Rect& badge = AddNode(row).IgnoreLayout().At(kBottomRight).Sized({8, 8});
  // Inside the padding 460 is left; taking off 80 and two gaps of 10 leaves 360, shared 1 to 2 as
  // 120 and 240. The badge takes no share and no gap.
  EXPECT_THAT(fixed, Covers(20, 5, 80, 40));
  EXPECT_THAT(one, Covers(110, 5, 120, 100));
  EXPECT_THAT(two, Covers(240, 5, 240, 60));
  EXPECT_THAT(badge, Covers(492, 102, 8, 8));
}

TEST_F(Layout, NestedColumnsFollowEveryKindOfChange) {
  auto& outer = AddColumn(canvas, 10).At(kTop).FillWidth();
  auto& inner = AddColumn(outer, 0);
  Rect &first = AddNode(inner).Height(100), &second = AddNode(inner).Height(50),
       &last = AddNode(outer).Height(20);
  Label& label = AddLabel(inner, "one", {.size = 16});
  const auto top = [&] { return last.ScreenBox().min.y; };
  // The inner column is 100 + 50 + 20 high, and the outer gap adds 10.
  EXPECT_EQ(top(), 180);

  label.SetText("one\ntwo");
  EXPECT_EQ(top(), 200);
  first.Height(60);
  EXPECT_EQ(top(), 160);
  first.Object().SetActive(false);
  EXPECT_EQ(top(), 100);
  inner.Spaced(5);
  EXPECT_EQ(top(), 105);
  second.Object().Destroy();
  // Destroy takes effect with the step, unlike the changes above.
  world.Step();
  EXPECT_EQ(top(), 50);
  last.Object().SetSiblingIndex(0);
  EXPECT_EQ(top(), 0);
}

TEST_F(Layout, AGridFillsRowsAndGrowsDownwards) {
  auto& grid = AddGrid(canvas, {150, 100}, 0, 25).At(kTop).FillWidth();
  std::vector<Rect*> cells(7);
  for (Rect*& cell : cells) cell = &AddNode(grid);
  // Three cells of 150 with two gaps of 25 fill the width of 500, so seven cells need three rows:
  // 300 + 50 high.
  EXPECT_THAT(grid, Covers(0, 0, 500, 350));
  EXPECT_THAT(*cells[2], Covers(350, 0, 150, 100));
  EXPECT_THAT(*cells[6], Covers(0, 250, 150, 100));
}

// Counts measuring and placing together in a counter it does not own, which must outlive the
// layout calls.
struct CountingRow : Widget {
  explicit CountingRow(int& counter) : calls(counter) {}
  float PreferredHeight(float) override { return ++calls, 50; }
  void OnLayout(Placement&) override { ++calls; }
  int& calls;
};

TEST_F(Layout, ALongListTouchesOnlyItsVisibleRowsAndOnlyWhenAsked) {
  int calls = 0;
  ScrollView& list = AddScrollView(canvas, 0);
  for (int i = 0; i < 1000; ++i) AddNode(list.Content()).FitHeight().Object().Add<CountingRow>(calls);
  world.Step(3);
  EXPECT_EQ(calls, 0);

  // The first hit test pays for the initial layout, so its calls are dropped. After that 20 rows
  // of 50 fill the view, and a few extra calls are allowed.
  HitTest({0, 0});
  calls = 0;
  list.SetOffset(20'000);
  HitTest({0, 0});
  EXPECT_THAT(calls, testing::AllOf(testing::Ge(20), testing::Le(25)));
}

}  // namespace
}  // namespace kesto::ui
