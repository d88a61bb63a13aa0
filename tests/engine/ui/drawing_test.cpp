/*
 * Captures the screen and checks its pixels, both for how shapes, fills, text and painted pictures
 * look and for how little is redrawn after a change. The redrawing checks share one pattern: step
 * the world, capture the patched screen, call InvalidateAll, capture again and demand identical
 * pixels. The patched picture has to be taken first, because InvalidateAll makes the next drawing
 * a whole one. Other checks ask whether a frame drew anything at all, or how widely the threads
 * that fill in pixels were spread.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/painter.h"
#include "support/color_matcher.h"
#include "support/filling_threads.h"
#include "ui_fixture.h"

namespace kesto::ui {
namespace {

using test::Shows;

// Lays a black panel over the whole canvas first, so that a pixel nothing else covers is known to
// be black, and a half-transparent colour has a known result.
class Drawing : public UiTest {
 protected:
  Drawing() { AddPanel(canvas, kBlack); }

  // The box around the pixels that show a colour.
  static Box Where(const Bitmap& picture, Color color) {
    // The box starts inside out, so the first matching pixel sets both corners, and it stays
    // inside out if no pixel matches. The comparison is exact, so blended edge pixels do not
    // count. A pixel at x reaches to x + 1, which makes the box of a single pixel 1 wide.
    Box box{Vec2(1e6f), Vec2(0)};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) == color)
          box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }
};

TEST_F(Drawing, ShapesAreRoundedOutlinedFadedAndClipped) {
  AddPanel(canvas, kRed, 40).Outlined(kWhite, 10).At(kTopLeft).Sized({200, 200});
  Image& faded = AddPanel(canvas, kWhite).At(kTopRight).Sized({100, 100});
  faded.Object().Add<CanvasGroup>().alpha = 0.5f;
  Rect& window = AddNode(canvas).At(kBottomLeft, {50, 100}).Sized({100, 200});
  window.Object().Add<Clip>();
  // The green panel reaches 40 beyond the window on every side, so the box found below has the
  // window's size only if the clip works.
  AddPanel(window, kGreen).Fill(-40);

  const Bitmap picture = Screen().Capture();
  EXPECT_THAT(picture.At(100, 100), Shows(kRed));
  EXPECT_THAT(picture.At(100, 5), Shows(kWhite));
  // The corner circle has its centre at (40, 40) and a radius of 40. This pixel is about 50 away
  // from that centre, so it lies outside the rounding.
  EXPECT_THAT(picture.At(4, 4), Shows(kBlack));
  EXPECT_THAT(picture.At(450, 50), Shows(kWhite.Darker(0.5f)));
  EXPECT_EQ(Where(picture, kGreen), (Box{{50, 700}, {150, 900}}));
}

TEST_F(Drawing, FillsShowTheirShare) {
  Image& image = AddPanel(canvas, kWhite).At(kTopLeft).Sized({200, 200});
  const std::tuple<FillMethod, float, Box> cases[] = {{FillMethod::FromLeft, 0.25f, {{0, 0}, {50, 200}}},
                                                      {FillMethod::FromBottom, 0.25f, {{0, 150}, {200, 200}}},
                                                      {FillMethod::Radial, 0.25f, {{100, 0}, {200, 100}}},
                                                      {FillMethod::Radial, 0.5f, {{100, 0}, {200, 200}}}};
  for (const auto& [method, amount, expected] : cases) {
    image.Filled(method, amount);
    EXPECT_EQ(Where(Screen().Capture(), kWhite), expected) << amount;
  }
  // A radial fill runs clockwise from the top, so 0.875 leaves out the eighth from 315 degrees to
  // the top. Seen from the centre, (20, 60) lies at about 297 degrees and is filled, while (60,
  // 20) lies at about 333 and is not. A bounding box could not tell this from a full square.
  image.Filled(FillMethod::Radial, 0.875f);
  const Bitmap picture = Screen().Capture();
  EXPECT_THAT(picture.At(20, 60), Shows(kWhite));
  EXPECT_THAT(picture.At(60, 20), Shows(kBlack));
}

// Each change is made in place, with nothing rebuilt, to a screen that stood still long enough for the last
// frame's triangles to serve again. It shows where it should, in the patched picture as in one drawn whole.
TEST_F(Drawing, ChangesMadeInPlaceToAStillScreenAreDrawn) {
  Camera& camera = Scene().Create("Camera").SetPosition({100, 0, -10}).Add<Camera>();
  MeshRenderer& cube = Scene()
                           .Create("Cube")
                           .SetPosition({100, 0, 0})
                           .SetLocalScale(Vec3(10))
                           .Add<MeshRenderer>(CubeMesh(), Material{.color = kRed, .lit = false});
  Rect& group = AddNode(canvas).At(kTopLeft, {50, -50}).Sized({200, 200});
  CanvasGroup& fading = group.Object().Add<CanvasGroup>();
  Image& panel = AddPanel(group, kRed);
  Label& label = AddLabel(canvas, "I", {.size = 200, .color = kWhite}).At(kBottom, {0, 200});
  AddImage(canvas, camera.RenderToTexture(50, 50), {100, 100}).At(kBottomRight, {-50, 50});
  // The panel covers 50 to 250 both ways, so the middle is its centre and the corner lies within
  // its 20 wide outline. The film point is the centre of the camera's picture, which covers x 350
  // to 450 and y 850 to 950.
  const Vec2 middle(150), corner(60), moved(400, 550), film(400, 900);
  // Where the glyph's stroke falls depends on the font, so the point is measured from a drawing
  // made while the text is still white.
  const Vec2 letter = Where(Screen().Capture(), kWhite).Center();
  // Each case names a change, the extra frames it needs, a point to look at and the colour
  // expected there afterwards. The tweens last 0.2 seconds and get ten extra frames, enough to
  // reach their end value.
  const std::tuple<const char*, std::function<void()>, int, Vec2, Color> cases[] = {
      {"colour", [&] { panel.color = kGreen; }, 0, middle, kGreen},
      {"fill", [&] { panel.fillAmount = 0.25f; }, 0, middle, kBlack},
      {"outline",
       [&] {
         panel.outline = {kWhite, 20};
       },
       0, corner, kWhite},
      {"alpha", [&] { fading.alpha = 0.5f; }, 0, middle, kRed.Darker(0.5f)},
      {"visibility", [&] { panel.Object().SetActive(false); }, 0, middle, kBlack},
      {"scale", [&] { group.Object().SetLocalScale(Vec3(0.5f)); }, 0, corner, kBlack},
      {"colour tween",
       [&] { TweenValue(panel, 0.2f, [&](float share) { panel.color = kRed.Mixed(kGreen, share); }); }, 10,
       middle, kGreen},
      {"move tween",
       [&] {
         TweenLocalMove(group.Object(), {300, -450, 0}, 0.2f);
       },
       10, moved, kRed},
      {"text colour", [&] { label.SetColor(kGreen); }, 0, letter, kGreen},
      {"filmed picture", [&] { cube.material.color = kGreen; }, 0, film, kGreen},
  };
  for (const auto& [name, change, frames, point, shown] : cases) {
    // The first capture draws whatever the reset after the previous case altered, and the second
    // finds the screen unchanged since.
    world.Step();
    Screen().Capture();
    world.Step();
    const Color before = Screen().Capture().At(point.x, point.y);
    change();
    world.Step(frames + 1);
    const Bitmap patched = Screen().Capture();
    EXPECT_THAT(patched.At(point.x, point.y), Shows(shown)) << name;
    // If the point had the expected colour already, the case would pass without the change being
    // drawn.
    EXPECT_THAT(before, testing::Not(Shows(shown))) << name;
    Screen().InvalidateAll();
    EXPECT_TRUE(patched.pixels == Screen().Capture().pixels) << name;

    // Every property a case may have touched goes back, since all cases share these objects and
    // compare against the red panel and white text.
    panel.color = kRed;
    panel.fillAmount = 1;
    panel.outline = {};
    fading.alpha = 1;
    panel.Object().SetActive(true);
    group.Object().SetLocalScale(Vec3(1));
    group.SetAnchoredPosition({50, -50});
    label.SetColor(kWhite);
    cube.material.color = kRed;
  }
}

TEST(Painting, EveryPixelIsCoveredAsItsOwnDistanceSays) {
  const Vec2 middle(50);
  const Shape shapes[] = {
      Ellipse(middle, {45, 7}),   Ellipse(middle, {7, 45}),
      Star(middle, 45, 15),       Arc(middle, 40, 30, 300, 3),
      Wedge(middle, 45, 20, 320), RoundedBox(Vec2(5), Vec2(95), 20) - Line({40, 0}, {60, 100}, 1)};
  for (const Shape& shape : shapes) {
    const Bitmap picture = Painter(Vec2(100), 2).Fill(shape, kRed).Picture();
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // The painter works at 2 pixels to the unit, so a pixel's centre is halved to get units
        // and the distance doubled to get pixels. Coverage is 0.5 on the edge, full from half a
        // pixel inside and none from half a pixel outside: a centre 0.2 pixels outside gives 0.3.
        const float pixelsOutside = 2 * shape.distance((Vec2(x, y) + 0.5f) / 2.f);
        ASSERT_NEAR(picture.At(x, y).a, Clamp01(0.5f - pixelsOutside), 0.01f)
            << "shape " << &shape - shapes << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(Drawing, APaintedPictureIsUprightKeepsItsShapeAndIsPaintedOnce) {
  int paintings = 0;
  RegisterPicture("flag", [&] {
    ++paintings;
    return Painter({100, 50})
        .Fill(RoundedBox({0, 0}, {100, 50}) - Circle({20, 20}, 10), kBlue)
        .Fill(Wedge({70, 25}, 20, 0, 90), kRed)
        .Picture();
  });
  AddImage(canvas, "flag", {200, 200}).At(kTopLeft);
  world.Step();
  // Registering the picture and stepping the world paint nothing. The painting waits for the first
  // drawing, and the second capture reuses it.
  EXPECT_EQ(paintings, 0);

  Screen().Capture();
  const Bitmap picture = Screen().Capture();
  EXPECT_EQ(paintings, 1);
  // The 100 by 50 picture keeps its shape in the 200 by 200 image, so it is drawn at twice its
  // size between y 50 and 150. This point is above it, and the hole at (20, 20) lands on (40, 90).
  // The wedge's centre lands on (140, 100), with its quarter to the upper right, so red shows
  // above that centre and blue below.
  EXPECT_THAT(picture.At(100, 40), Shows(kBlack));
  EXPECT_THAT(picture.At(40, 90), Shows(kBlack));
  EXPECT_THAT(picture.At(155, 85), Shows(kRed));
  EXPECT_THAT(picture.At(155, 115), Shows(kBlue));
}

TEST_F(Drawing, TextIsCentredColouredAndSharpWhenScaledUp) {
  Label& label = AddLabel(canvas, "I<color=#00FF00>I", {.size = 60, .color = kWhite});
  label.Object().SetLocalScale(Vec3(4));
  const Bitmap picture = Screen().Capture();
  const Box first = Where(picture, kWhite), second = Where(picture, Color::Hex(0x00FF00));
  // Size 60 scaled by 4 is 240 pixels, of which a capital takes about 0.7, or 168.
  EXPECT_NEAR(first.Size().y, 240 * 0.7f, 4);
  EXPECT_NEAR(first.Center().y, 500, 6);
  EXPECT_NEAR((first.min.x + second.max.x) / 2, 250, 2);
  // Glyphs stretched from size 60 would blur past their edge, so pure black 3 pixels away shows
  // they were drawn at the final size.
  EXPECT_THAT(picture.At(first.min.x - 3, 500), Shows(kBlack));
}

TEST_F(Drawing, TextOutlastsAFullGlyphAtlasAndAnUnknownIcon) {
  AddIcon(canvas, "no-such-icon", 50, kRed).At(kTop);
  Label& filler = AddLabel(canvas, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").At(kBottom);
  Label& label = AddLabel(canvas, "I");
  for (float size = 370; size < 378; ++size) {
    filler.SetStyle({.size = size});
    label.SetStyle({.size = size, .color = kWhite});
    EXPECT_THAT(Screen().Capture().At(250, 500), Shows(kWhite)) << size;
  }
  EXPECT_EQ(world.LogCount("no-such-icon", LogType::Warning), 1);
}

// Over a moving 3D picture: panels that move, change colour, come and go, swap places and hide one another.
class Redrawing : public UiTest {
 protected:
  Redrawing() {
    Camera& camera = Scene().Create("Camera").SetPosition({0, 20, 0}).SetEuler({90, 0, 0}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.background = kBlue;
    cube =
        &Scene().Create("Cube").Add<MeshRenderer>(CubeMesh(), Material{.color = kRed, .lit = false}).Object();
    cover = &AddPanel(canvas, kWhite, 30).At(kTopLeft, {20, -500}).Sized({300, 300});
    for (int i = 0; i < 6; ++i) {
      // Every second panel is half transparent, so what lies beneath it matters when it is
      // patched.
      Image& panel = AddPanel(canvas, Color::Hex(0x30A050 + 0x2040 * i).WithAlpha(i % 2 ? 0.5f : 1), 12);
      panels.push_back(&panel.Sized({120, 80}));
    }
    label = &AddLabel(canvas, "0", {.size = 40, .color = kWhite}).At(kBottom, {0, 100});
  }

  // Whether the last drawing drew anything.
  bool Drew() {
    bool drew = false;
    const Listener<> drawing = [&] { drew = true; };
    Screen().DrawOverlay.Add(drawing);
    Screen().Draw();
    Screen().DrawOverlay.Remove(drawing);
    return drew;
  }

  SceneObject* cube;
  Image* cover;
  std::vector<Image*> panels;
  Label* label;
};

TEST_F(Redrawing, OnlyWhatChangedLeavesNoTrace) {
  // A fixed seed repeats the same sequence on each run. One panel or the cover changes per step,
  // in turn, while the cube and the label change every time, so that several changed areas meet in
  // one frame.
  Random random(7);
  for (int step = 0; step < 40; ++step) {
    Image& panel = *panels[random.Range(0, static_cast<int>(panels.size()))];
    switch (step % 5) {
      case 0:
        panel.Frame().At(kTopLeft, {random.Range(0, 450), -random.Range(0, 950)});
        break;
      case 1:
        // Swaps the alpha between 1 and 0.5, since 1.5 less either gives the other.
        panel.color = panel.color.WithAlpha(1.5f - panel.color.a);
        break;
      case 2:
        panel.Object().SetActive(!panel.Object().IsActiveSelf());
        break;
      case 3:
        panel.Object().SetSiblingIndex(random.Range(0, 8));
        break;
      case 4:
        cover->Frame().At(kTopLeft, {random.Range(0, 300), -random.Range(0, 700)});
        break;
    }
    // The view is 10 units wide and 20 high, so these ranges also carry the cube past the edges
    // and back.
    cube->SetPosition({random.Range(-6.f, 6.f), 0, random.Range(-12.f, 12.f)});
    label->SetText(std::to_string(step));
    world.Step();
    const Bitmap patched = Screen().Capture();
    Screen().InvalidateAll();
    ASSERT_TRUE(patched.pixels == Screen().Capture().pixels) << "step " << step;
  }
}

TEST_F(Redrawing, NothingIsDrawnWhereNothingThatCanBeSeenChanged) {
  // Both under the opaque panel.
  panels[0]->Frame().At(kTopLeft, {100, -600});
  panels[0]->Object().SetSiblingIndex(0);
  // At 50 pixels to the unit the cube is centred on (170, 650), and later on (150, 700). The cover
  // spans x 20 to 320 and y 500 to 800, so it hides the old and the new place alike.
  cube->SetPosition({-1.6f, 0, -3});
  world.Step();
  EXPECT_TRUE(Drew());
  world.Step();
  EXPECT_FALSE(Drew());
  panels[0]->color = kRed;
  cube->SetPosition({-2, 0, -4});
  world.Step();
  EXPECT_FALSE(Drew());

  label->SetText("1");
  world.Step();
  EXPECT_TRUE(Drew());
  Screen().InvalidateAll();
  EXPECT_TRUE(Drew());
}

// The window's own batch counts as much as the picture's: a large change to the interface over a still
// picture spreads software GL's filling threads, and a small one keeps them together.
TEST_F(Redrawing, ALargeChangeToTheInterfaceAloneSpreadsTheFillingThreads) {
  // The first drawing covers the whole screen, so it is done before any frame is judged.
  world.Step();
  Screen().Draw();
  const int processors = test::ProcessorsOfTheProcess();
  if (processors < 2 || test::ProcessorsOfFillingThreads().empty())
    GTEST_SKIP() << "software GL fills in the pixels on the drawing thread here";
  // The last small change shows that the threads come back together after having been spread.
  const std::pair<std::function<void()>, bool> frames[] = {
      {[&] { label->SetText("1"); }, true},
      {[&] { cover->color = kGreen; }, false},
      {[&] { label->SetText("2"); }, true},
  };
  for (size_t frame = 0; frame < std::size(frames); ++frame) {
    const auto& [change, together] = frames[frame];
    change();
    world.Step();
    EXPECT_TRUE(Drew()) << "frame " << frame;
    for (const int held : test::ProcessorsOfFillingThreads())
      EXPECT_EQ(held, together ? 1 : processors) << "frame " << frame;
  }
}

}  // namespace
}  // namespace kesto::ui
