/*
 * Checks several panel pages and a layout group; the tests share no fixture. Most page tests start
 * the whole panel, act on it by script or through the SDK, and read the texts a page shows. The
 * others measure or format figures directly, or lay out a small scene. Some texts appear only
 * after a page is opened or frames have run, so the order of those steps is part of what is
 * tested.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/modules/ad_module.h"
#include "debugpanel/pages/ad_networks_page.h"
#include "debugpanel/pages/custom_vertical_layout_group.h"
#include "debugpanel/pages/profile_page.h"
#include "debugpanel/pages/remote_page.h"
#include "engine/runtime/container.h"
#include "engine/ui/builders.h"
#include "services/native/native_plugins_stand_in.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

using namespace test;
using namespace testing;

TEST(ProfilePage, ShowsTheAdvertisingIdentityOnceOpened) {
  PanelWorld world({.beforeStart = [] {
    Service<NativePluginsStandIn>().advertisingId = "ab-12";
    Service<NativePluginsStandIn>().limitAdTracking = true;
  }});
  const ui::Label& identity = *PanelPart<ProfilePageElement>().deviceInfoText;
  EXPECT_EQ(identity.Text(), "");
  world.Open("Profile");
  EXPECT_EQ(identity.Text(),
            "IDFA:ab-12\nIsLimitAdTrackingEnabled:True\nAdjust IAP Token:test-iap\n"
            "Adjust Subscription Token:test-subscription");
}

TEST(ProfilePage, FiguresDropRemaindersAndEmptyDecimals) {
  World world;
  world.Step();
  SmoothedFrameTime frameTime;
  frameTime.AddThisFrame();
  // Sizes are in bytes. 1,572,864 is 1.5 MiB and shows as 1mb, and 1,048,575 is one byte short of
  // 1 MiB and shows as 0mb. The LL keeps 8 << 30 from overflowing an int.
  const MemoryFigures memory{512 << 20, 8LL << 30, 1'572'864, 5LL << 30, 1'048'575};
  EXPECT_EQ(ProfilePageElement::FiguresText(frameTime, memory),
            "Time:3.3ms, fps:300\nGPU memory:512, System Memory:8192\nTotalAllocatedMemory : 1mb\n"
            "TotalReservedMemory : 5120mb\nTotalUnusedReservedMemory : 0mb");
}

TEST(ProfilePage, MemoryFiguresFollowTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "A sanitizer brings a heap of its own.";
#endif
  const MemoryFigures before = MemoryFigures::Now();
  const std::vector<char> block(40 << 20);
  const MemoryFigures after = MemoryFigures::Now();
  // The added 500,000 bytes leave room for other heap use: from 500,000 bytes below 40 MiB to
  // 548,575 above it, the result is still 40.
  EXPECT_EQ((after.allocated - before.allocated + 500'000) >> 20, 40);
  EXPECT_EQ(after.reserved, after.allocated + after.unusedReserved);
  EXPECT_GT(after.system, after.reserved);
}

TEST(AdNetworksPage, ListsEachNetworkOnceWithItsFirstAdType) {
  PanelWorld world;
  // The callbacks come from a thread of their own, and even after it has ended the list stays
  // empty until frames run.
  std::thread([&ads = Sdk().AdManager()] {
    ads.CallbackBannerAdImpression("alpha", "placement", 0.1, "unit", 1);
    // alpha is already listed as a banner network, so this adds nothing; Alpha differs in case and
    // counts as another network.
    ads.CallbackInterstitialAdImpression("Default", "alpha", "placement", 0.1, "unit", 1);
    ads.CallbackInterstitialAdImpression("Default", "Alpha", "placement", 0.1, "unit", 1);
    ads.CallbackRewardedAdImpression("Coins", "beta", "placement", 0.1, "unit", 1);
  }).join();
  const SceneObject& rows = *PanelPart<AdNetworksPageElement>().content;
  EXPECT_THAT(TextsUnder(rows), IsEmpty());
  world.Step(2);
  EXPECT_THAT(TextsUnder(rows),
              ElementsAre("    alpha Banner", "    Alpha Interstitial", "    beta Rewarded"));
}

TEST(RemotePage, EachGroupFollowsItsToggle) {
  // The first key is a known setting and the second is not, so stranger belongs to both the
  // fetched and the not existing group.
  PanelWorld world({.remoteValues = R"({"interstitialAfterLevel": 7, "stranger": "x"})"});
  world.Open("Config");
  const auto rows = [] { return TextsUnder(*PanelPart<RemotePageElement>().content); };
  const auto fetched = ElementsAre("interstitialAfterLevel <color=green>FETCHED</color> with : 7",
                                   "stranger <color=green>FETCHED</color> with : x");
  EXPECT_THAT(rows(), fetched);

  world.Play("tap-text \"Fetched\"\ntap-text \"Not exist\"");
  EXPECT_THAT(rows(), ElementsAre("stranger <color=red>NOT EXIST</color> value : x"));
  world.Play("tap-text \"Not exist\"\ntap-text \"Default\"");
  // A fetched setting is missing from the defaults. The space after its name keeps longer names
  // with the same beginning from matching.
  EXPECT_THAT(rows(), AllOf(Contains("adminPanelActive <color=yellow>DEFAULT</color> with : False"),
                            Each(HasSubstr("DEFAULT")), Each(Not(StartsWith("interstitialAfterLevel ")))));
  world.Play("tap-text \"Default\"\ntap-text \"Fetched\"");
  EXPECT_THAT(rows(), fetched);

  PanelPart<RemotePageElement>().OnClosed();
  EXPECT_TRUE(world.Logged("RemotePage Closed"));
}

TEST(CustomVerticalLayoutGroup, StacksElementsOfAnyHeightWithoutOverlap) {
  World world;
  ui::Rect& frame = ui::AddNode(ui::CreateCanvas("Canvas")).Sized({600, 0});
  auto& group = frame.Object().Add<CustomVerticalLayoutGroup>();
  group.spacing = 10;
  // Positions are centres, measured down from the top: the second is at 200 + 10 + 20 = 230 and
  // the third at 250 + 10 + 20 = 280. No spacing follows the last, so the frame ends at 300.
  for (const auto& [height, y] : {std::pair{200.f, -100.f}, {40.f, -230.f}, {40.f, -280.f}}) {
    ui::Rect& element = ui::AddNode(frame).Sized({50, height});
    group.SetSize(element);
    EXPECT_EQ(element.AnchoredPosition(), Vec2(0, y));
    EXPECT_EQ(element.Size(), Vec2(600, height));
  }
  EXPECT_EQ(frame.Size().y, 300);
}

}  // namespace
}  // namespace kesto::debugpanel
