/*
 * Plays single script steps against a canvas or a camera and checks which target they choose, what
 * holds them back and what they report. Buttons made by AddLogged write their text into clicked,
 * so its order is the order of the taps. Finishes gives a step five frames, after which a waiting
 * step can still go on when the test steps the world further.
 */
#include <nlohmann/json.hpp>

#include "../ui/ui_fixture.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"

namespace kesto::ui {
namespace {

using testing::ElementsAre;

class ScreenSteps : public UiTest {
 protected:
  Button& AddLogged(Parent parent, const std::string& text) {
    return AddButton(parent, text).Sized({400, 100}).OnClicked([this, text] { clicked.push_back(text); });
  }

  // Whether the step is done within a few frames.
  bool Finishes(std::string_view step) {
    world.Script().Play(step, "test");
    world.Step(5);
    // False covers both a step that still waits and one that has failed.
    return !world.Script().IsPlaying() && !world.Script().Failure();
  }

  std::vector<std::string> clicked;
};

TEST_F(ScreenSteps, TapTextPrefersAnExactLabelAndThenAControl) {
  auto& column = AddColumn(canvas);
  AddLogged(column, "Accept");
  AddLogged(column, "Accept all");
  AddLabel(column, "Accept all, or leave");
  // All three texts contain "Accept", but one equals it. No text equals "t all", which the second
  // button and the label both contain, so there the button wins.
  world.Play("tap-text Accept\ntap-text \"t all\"");
  EXPECT_THAT(clicked, ElementsAre("Accept", "Accept all"));
}

TEST_F(ScreenSteps, ATapWaitsUntilItsTargetIsOnScreenAndUncovered) {
  Button& button = AddLogged(canvas, "Go");
  for (const char* step : {"tap-text Go", "tap-object Go"}) {
    button.At(kCenter, {900, 0});
    EXPECT_FALSE(Finishes(step));
    button.At(kCenter);
    SceneObject& cover = AddBackdrop(PixelCanvas(1)).Object();
    EXPECT_FALSE(Finishes(step));
    cover.Destroy();
    // The step played last is still waiting and taps once the cover is gone. The attempts before
    // it must leave no tap behind, or clicked would hold more than one entry for each step.
    world.Step(5);
  }
  EXPECT_THAT(clicked, ElementsAre("Go", "Go"));
}

TEST_F(ScreenSteps, WaitTextSeesThroughADimmedBackdropOnly) {
  auto& group = AddLabel(canvas, "Level <color=red>2</color>").Object().Add<CanvasGroup>();
  AddBackdrop(canvas);
  // The match is against the text as shown: with the colour markup dropped, "Level 2" contains "l
  // 2".
  EXPECT_TRUE(Finishes("wait-text \"l 2\""));
  group.alpha = 0;
  EXPECT_FALSE(Finishes("wait-text Level"));
  group.alpha = 1;
  AddBackground(canvas);
  EXPECT_FALSE(Finishes("wait-text Level"));
}

TEST_F(ScreenSteps, TapObjectFindsAWorldObjectThroughTheCamera) {
  Scene().Create("Camera").SetPosition({0, 0, -10}).Add<Camera>().orthographic = true;
  // This car is behind the camera, which stands at z = -10 and looks towards +z. The step must
  // pass it over for the second one of the same name.
  Scene().Create("Car").SetPosition({0, 0, -20});
  Scene().Create("Car").SetPosition({1, 2, 0});
  EXPECT_TRUE(Finishes("tap-object Car"));
  EXPECT_LT(glm::distance(Input().PointerPosition(), Vec2(350, 300)), 0.1f);
  AddBlocker(canvas);
  EXPECT_FALSE(Finishes("tap-object Car"));
}

TEST_F(ScreenSteps, BadStepsSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"key Nope", "no key"}, {"type hello", "no text field"}, {"stats /proc/none/stats.json", "line 1"}};
  for (auto [step, reason] : cases) {
    EXPECT_FALSE(Finishes(step));
    EXPECT_THAT(world.Script().Failure(), testing::Optional(testing::HasSubstr(reason)));
  }
}

TEST_F(ScreenSteps, StatsCoverTheFramesSinceTheLastReport) {
  const std::string file = world.DataDir() / "stats.json";
  // The first report takes this sample, so the second starts from nothing.
  App().FrameMeasured.Raise(9000, 9000);
  world.Play("stats " + file);
  for (int i = 1; i <= 1000; ++i) App().FrameMeasured.Raise(i, 2 * i);
  world.Play("stats " + file);

  const Json stats = Json::parse(*ReadFile(file));
  // The update times are 1 to 1000, with their middle near 500. The frame times are twice as long,
  // so their 99th percentile is near 2 * 990 = 1980.
  EXPECT_NEAR(stats["update_ms"]["p50"].get<double>(), 500, 1);
  EXPECT_NEAR(stats["frame_ms"]["p99"].get<double>(), 1980, 1);
}

}  // namespace
}  // namespace kesto::ui
