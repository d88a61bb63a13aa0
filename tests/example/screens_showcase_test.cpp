/*
 * Drives the example's "screens" scene by script and checks what its widgets, balance, log and
 * banner show afterwards. Each test builds a world of its own from ShowcaseSetup, which picks the
 * scene and the example's assets, so no balance or setting carries over between them.
 */
#include "app/program.h"
#include "economy/economy_world.h"
#include "economy/screens/spin/ui_daily_spin_screen.h"
#include "economy/widgets/device_preview_widgets.h"
#include "economy/widgets/status_widgets.h"
#include "engine/runtime/device.h"
#include "platform/connection_indicator.h"

namespace kesto::test {
namespace {

SdkSetup ShowcaseSetup() {
  SdkSetup setup{.compose = ComposeExample};
  setup.options.scene = "screens";
  setup.options.app.assetOverlay = "example";
  return setup;
}

TEST(Showcase, AScriptGoesThroughEveryScreen) {
  SdkWorld world(ShowcaseSetup());
  world.Play(ReadFile(TestData("scripts/sdk_screens.script")).value());
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
  EXPECT_EQ(Scene().FindByName("Hat")->Get<ui::Image>()->sprite.name, "goods/cap");
  EXPECT_EQ(Scene().Find<UILevelProgress>()->currentLevelText->Text(), "3");
  EXPECT_EQ(Scene().Find<UICurrencyEntry>()->currencyAmount->Text(), std::to_string(Balance()));

  // Inactive objects are searched too, so the wheel is found whether or not the script leaves its
  // screen open.
  const auto& wheel = *Scene().Find<UIDailySpinScreen>(Search::IncludeInactive);
  const auto slices = wheel.Object().GetAllInChildren<UIDailySpinPiePart>();
  // The slice at the top of the wheel is the one whose up direction points highest, so the largest
  // y finds the prize that the wheel stopped on.
  const auto upwards = [](const UIDailySpinPiePart* slice) { return slice->Object().Up().y; };
  EXPECT_EQ(std::ranges::max(slices, {}, upwards)->PayoutName(), "Many Coins");
}

TEST(Showcase, PaysTwiceTheDrawnPrizeForAnAd) {
  SdkWorld world(ShowcaseSetup());
  world.RunUntilStarted();
  world.Play("wait 1\ntap-text \"Result\"\ntap-text \"Double it\"\nwatch-ad");
  const Json draws = Json::parse(Prefs().GetString("payout_draw_records")).at("allDrawEnteries").at(1);
  // Without this, a draw of 0 and an unpaid balance would pass the next check, as 0 is twice 0.
  EXPECT_GT(Balance(), 0);
  EXPECT_EQ(Balance(), 2 * draws.at("totalDrawValue").get<int>());
}

TEST(Showcase, ShowsTheConnectionMarkAndAGroundUnderTheBanner) {
  SdkWorld world(ShowcaseSetup());
  world.RunUntilStarted();
  world.Play("wait-text \"Test Banner\"");
  EXPECT_EQ(Scene().Find<ConnectionIndicator>()->indicator->sprite.name, "cloud-check");

  // Kept from before the banner is hidden, so that the same object is asked again afterwards.
  const SceneObject* ground = Scene().FindByName("BannerCanvas");
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->IsActiveSelf());
  Ads().HideBannerAd();
  EXPECT_FALSE(ground->IsActiveSelf());
}

TEST(Showcase, TheBannerLeavesAWayToRefuseOnALowScreen) {
  SdkSetup setup = ShowcaseSetup();
  // Must be set before the world is built from the setup. The script then waits for the banner
  // before it taps, since only a banner on screen can cover the refusal.
  setup.options.app.height = 780;
  SdkWorld world(setup);
  world.RunUntilStarted();
  world.Play(R"(wait-text "Test Banner"
                wait 1
                tap-text "Retry"
                tap-text "No, thanks")");
  EXPECT_TRUE(world.Logged("Retry Screen: Reject offer button clicked"));
}

TEST(Showcase, TheButtonsAroundTheMenuWork) {
  SdkWorld world(ShowcaseSetup());
  world.RunUntilStarted();
  world.Play(R"(tap-object "settings"
                tap-object "Sound"
                tap-object "star"
                tap-text "Rate us"
                tap-object "cellphone-android"
                tap-text "Next device")");
  EXPECT_FALSE(Player().isSoundOn);
  EXPECT_TRUE(world.Logged("market://details?id=" + ThisDevice().applicationId));
  const auto& frame = *Scene().Find<UIMobileDeviceFrameCanvas>();
  // The device frame and the canvas's reference resolution have to change together when the next
  // device is chosen.
  EXPECT_EQ(frame.frameImage->Frame().Size(), Vec2(828, 1792));
  EXPECT_EQ(frame.Object().Get<ui::Canvas>()->referenceResolution, Vec2(828, 1792));

  world.Play(R"(tap-text "Close"
                tap-text "Tap to play"
                tap-text "Step")");
  // One step fills a quarter of the bar.
  EXPECT_EQ(Scene().Find<UILevelProgress>()->levelProgressFG->fillAmount, 0.25f);
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kesto::test
