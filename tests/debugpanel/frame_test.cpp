/*
 * Drives the debug panel the way a user would, with scripted taps and drags, and checks its tabs,
 * its toggle button and the frame rate counter. PanelWorld gives a panel beside a running SDK.
 * Tests that need the time before the SDK starts use an offline SdkWorld and create the panel
 * themselves. Results are read from the visible texts, the names of active pages and the positions
 * of objects on the screen.
 */
#include <gmock/gmock.h>

#include "debugpanel/frame/admin_panel_controller.h"
#include "debugpanel/frame/fps_counter.h"
#include "debugpanel/frame/tabs_controller.h"
#include "engine/ui/hit_test.h"
#include "platform/kesto_platform.h"
#include "support/log_guard.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

using namespace test;
using namespace testing;

constexpr char kTabsAsset[] = "settings/debug_panel";

// The object must exist in the scene, since the result of the search is used without a check.
Vec2 CenterOf(const std::string& name) { return ui::RectOf(*Scene().FindByName(name)).ScreenCenter(); }

// Drags from the middle of the object by that many pixels.
void Drag(World& world, const std::string& name, Vec2 by) {
  // The script takes positions as fractions of the window, so pixels are divided by its size: 200
  // pixels down is 200 / 960, about 0.21.
  const Vec2 window(540, 960), from = CenterOf(name) / window, to = from + by / window;
  world.Play(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

TEST(Panel, StartsClosedAndShowsOnePageAtATime) {
  PanelWorld world;
  // While the panel is closed, the text of the frame rate counter is the only one on the screen.
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre(HasSubstr("fps)")));
  const auto shownPages = [] {
    std::vector<std::string> names;
    for (const SceneObject* page : PanelPart<TabsController>().pageContainer->Children()) {
      if (page->IsActive()) names.push_back(page->name);
    }
    return names;
  };
  world.Play("tap-object \"DebugPanelToggle\"");
  EXPECT_THAT(shownPages(), ElementsAre("ProfilePage"));
  world.Open("Log");
  // Opening the tab that is already open must leave its page shown, not close it.
  world.Open("Log");
  EXPECT_THAT(shownPages(), ElementsAre("LogPage"));
  world.Play("tap-object \"DebugPanelToggle\"");
  EXPECT_THAT(shownPages(), IsEmpty());
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Panel, OutlivesSceneLoadsAndALaterLoginAddsNothing) {
  PanelWorld world;
  const Ref<AdminPanelController> first = AdminPanelController::Instance;
  Scene().RegisterScene("Next", [] {});
  Scene().Load("Next");
  // Updating the consent leads to another login. The wait ends when the panel logs its
  // initialization a second time.
  KestoPlatform::UpdateUserConsent(false, false);
  ASSERT_TRUE(world.RunUntil([&] { return world.LogCount("[AdminPanel] Initialized") == 2; }));
  world.Step();
  // Inactive objects are searched too, or a second controller that is switched off would go
  // unnoticed.
  EXPECT_THAT(Scene().FindAll<AdminPanelController>(Search::IncludeInactive), ElementsAre(first.Get()));
  EXPECT_EQ(world.LogCount("RemotePage Opened"), 1);
}

TEST(Panel, BeforeTheSdkStartsOnlyTheEventPageListensAndTheOthersAreEmpty) {
  // Being offline holds the SDK before its start until the script goes online.
  SdkWorld world({.offline = true});
  world.RunUntilPlayable();
  // This event is tracked before the panel exists and "Early" after it; the page has to show both.
  KestoPlatform::TrackAnalyticsEvent("Pending");
  Scene().Instantiate(kPanelTemplate);
  KestoPlatform::TrackAnalyticsEvent("Early");
  world.Play(R"(tap-object "DebugPanelToggle"
                tap-object "Networks Tab"
                tap-object "Log Tab"
                tap-object "Config Tab"
                tap-text "Default"
                tap-object "Events Tab"
                wait-text "Pending Requested"
                wait-text "Early Requested"
                tap-object "Player Tab")");
  EXPECT_FALSE(PanelPart<TabsController>().Initialized());
  EXPECT_FALSE(ui::IsTextVisible("Features"));

  world.Play(R"(online
                wait-text "Running: True"
                tap-object "Config Tab"
                wait-text "DEFAULT"
                tap-object "Profile Tab"
                wait-text "IDFA:")");
  EXPECT_TRUE(PanelPart<TabsController>().Initialized());
  // The login attempts made while offline may log errors, but nothing else may.
  EXPECT_THAT(world.Errors(), Each(StartsWith("Login attempt")));
}

TEST(Panel, MayHaveNoTabs) {
  PanelWorld world({.assetPatches = {{kTabsAsset, R"({"tabs": []})"}}});
  EXPECT_TRUE(PanelPart<TabsController>().Initialized());
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Panel, ABadTabIsAnErrorThatNamesIt) {
  // The first tab repeats the name "Twin" from the list below, and the second asks for a template
  // that does not exist.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"tabName": "Twin", "tabPageTemplate": "AdminPanel/EventPage"})", "\"Twin\""},
      {R"({"tabName": "Other", "tabPageTemplate": "Nowhere"})", "\"Nowhere\""}};
  AllowErrors("The debug panel has");
  for (const auto& [tab, culprit] : cases) {
    // Doubled braces stand for single ones in the format string; only the bare pair takes the
    // second tab.
    const auto tabs = fmt::format(
        R"({{"tabs": [{{"tabName": "Twin", "tabPageTemplate": "AdminPanel/LogPage"}}, {}]}})", tab);
    SdkWorld world({.assetPatches = {{kTabsAsset, tabs}}});
    Scene().Instantiate(kPanelTemplate);
    // A bad tab asks the application to end with status 2, and a single error names the culprit.
    EXPECT_EQ(App().ExitStatus(), 2);
    EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr(culprit)));
  }
}

TEST(Panel, TheToggleFollowsADragWithoutOpeningAndStaysInReach) {
  PanelWorld world;
  const Vec2 start = CenterOf("DebugPanelToggle");
  Drag(world, "DebugPanelToggle", {-100, 300});
  EXPECT_LT(glm::distance(CenterOf("DebugPanelToggle"), start + Vec2(-100, 300)), 0.1f);
  // The drag begins and ends on the toggle and must not count as a tap, so the panel stays closed.
  EXPECT_FALSE(Scene().FindByName("AdminPanelParent"));

  // A mouse can go on beyond the window.
  PanelPart<AdminPanelToggleBehaviour>().OnDrag({.delta = {-5000, 0}});
  // The centre stops at the left edge of the window, so half of the button can still be reached.
  EXPECT_NEAR(CenterOf("DebugPanelToggle").x, 0, 0.1f);
}

TEST(FpsCounter, ClimbsFromZeroAndWhileOffKeepsCountingButCannotBeDragged) {
  SdkWorld world({.offline = true});
  world.RunUntilPlayable();
  Scene().Instantiate(kPanelTemplate);
  world.Step();
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("3.3 ms (300 fps)"));

  // A tap switches the counter off: its text disappears, but the object stays and still has a
  // position.
  world.Play("tap-object \"FPSCounter\"");
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
  const Vec2 whileOff = CenterOf("FPSCounter");
  Drag(world, "FPSCounter", {0, 200});
  EXPECT_EQ(CenterOf("FPSCounter"), whileOff);

  // The rate changes while the counter is off. The new figure, 1000 / 60 = 16.7 ms, is there as
  // soon as it is switched on, without another step, so it must have gone on counting.
  Time().virtualFrameRate = 60;
  world.Run(2);
  PanelPart<FPSCounter>().OnFpsCounterClicked();
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("16.7 ms (60 fps)"));
  // The same drag that did nothing while the counter was off now moves it by the full 200 pixels.
  Drag(world, "FPSCounter", {0, 200});
  EXPECT_NEAR(CenterOf("FPSCounter").y, whileOff.y + 200, 0.1f);
}

}  // namespace
}  // namespace kesto::debugpanel
