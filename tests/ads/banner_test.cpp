#include "ads/ad_world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "services/mediation/test_ads.h"

namespace kesto::test {
namespace {

using enum MoPubBase::AdPosition;
using enum MoPubBase::MaxAdSize;
using testing::ElementsAre;

const Json kManualRefresh = {{"useBannerAutorefresh", false}, {"bannerRefreshInterval", 30}};

void ShowBanner() { Ads().ShowBannerAd(BottomCenter, Width320Height50); }
bool IsBannerVisible() { return ui::IsTextVisible("Test Banner"); }

// A full request is followed by a refresh; a refresh may also come alone.
std::pair<size_t, size_t> RequestsAndRefreshes(const AdWorld& world) {
  return {world.Calls("RequestBanner").size(), world.Calls("RefreshBanner").size()};
}
#define EXPECT_CALLS(world, requests, refreshes) \
  EXPECT_THAT(RequestsAndRefreshes(world), testing::Pair(requests, refreshes))

TEST(Banner, WaitsForTheServiceAndForConsentAndIsRequestedOnce) {
  AdWorld world(kManualRefresh, {{"services/mediation", R"({"startSeconds": 2.5})"}});
  world.Step();
  ShowBanner();
  world.Play("wait-text \"Accept\"\nwait 2");
  ShowBanner();
  EXPECT_EQ(world.LogCount("Waiting for Mopub SDK to Initialize"), 3);
  EXPECT_CALLS(world, 0, 0);

  world.Play("tap-text \"Accept\"\nwait-text \"Test Banner\"");
  EXPECT_CALLS(world, 1, 1);
}

TEST(Banner, IsDrawnAtItsPositionAndSize) {
  AdWorld world(kManualRefresh);
  world.RunUntilPlayable();
  // The expected corners lie on a screen 540 wide and 960 high, at 1.5 units per banner point: 320
  // by 50 becomes 480 by 75, so it spans 30 to 510 and 885 to 960. The 728 wide banner would need
  // 1092 units and is held to the full 540, while its height stays 90 * 1.5 = 135 around the
  // middle at 480.
  const std::tuple<MoPubBase::AdPosition, MoPubBase::MaxAdSize, Vec2, Vec2> cases[] = {
      {BottomCenter, Width320Height50, {30, 885}, {510, 960}},
      {TopRight, Width300Height250, {90, 0}, {540, 375}},
      {Centered, Width728Height90, {0, 412.5}, {540, 547.5}}};
  for (const auto& [position, size, min, max] : cases) {
    Ads().HideBannerAd();
    Ads().ShowBannerAd(position, size);
    world.Run(1);
    const ui::Box box = ui::RectOf(*Scene().FindByName(kTestBannerName)).ScreenBox();
    EXPECT_LT(glm::distance(box.min, min) + glm::distance(box.max, max), 1) << EnumName(position);
  }
}

TEST(Banner, IsRefreshedAfterALoadAndRequestedAnewAfterAFailure) {
  AdWorld world(kManualRefresh);
  world.RunUntilPlayable();
  EventLog log;
  Ads().SubscribeBannerVisibilityChanged({&log, log.Note("Visible")});
  Ads().SubscribeBannerAdFailed({&log, log.Note("Failed")});
  // The refresh counts real time, so a game that stands still does not hold it back.
  Time().timeScale = 0;
  ShowBanner();
  // The one refresh counted here came with the request. The next falls due during the wait below,
  // finds no ad and takes the banner off the screen.
  world.Run(30);
  EXPECT_CALLS(world, 1, 1);

  world.Play("ad-network no-fill\nwait 30");
  EXPECT_CALLS(world, 1, 2);
  EXPECT_FALSE(IsBannerVisible());

  // After a failure the banner needs a full request again, so both totals rise by one, from 1 and
  // 2 to 2 and 3.
  world.Play("ad-network fill\nwait 3");
  EXPECT_CALLS(world, 2, 3);
  EXPECT_TRUE(IsBannerVisible());
  EXPECT_THAT(log.Take(), ElementsAre("Visible true", "Visible false",
                                      "Failed test-banner No ads found. false", "Visible true"));
}

TEST(Banner, IsLeftToAServiceThatRefreshesItself) {
  AdWorld world({{"useBannerAutorefresh", true}, {"bannerRefreshInterval", 5}});
  world.RunUntilPlayable();
  world.Play("ad-network no-fill");
  ShowBanner();
  // Twice 10 seconds is well past the interval of 5, yet the totals stay at one request and one
  // refresh, even after the empty first answer and after hiding and showing.
  world.Play("wait 10\nad-network fill\nwait-text \"Test Banner\"\nwait 10");
  Ads().HideBannerAd();
  ShowBanner();
  EXPECT_TRUE(IsBannerVisible());
  EXPECT_CALLS(world, 1, 1);
}

TEST(Banner, ThatLoadsWhileHiddenStaysHiddenAndEarnsNothingUntilShown) {
  AdWorld world(kManualRefresh);
  world.RunUntilPlayable();
  ShowBanner();
  Ads().HideBannerAd();
  world.Run(2);
  EXPECT_FALSE(IsBannerVisible());
  EXPECT_EQ(world.Calls("Impression").size(), 0u);

  ShowBanner();
  world.Step(2);
  EXPECT_TRUE(IsBannerVisible());
  EXPECT_EQ(world.Calls("Impression").size(), 1u);
}

TEST(Banner, AClickStopsTheRefreshUntilItIsHiddenAndShownAgain) {
  AdWorld world(kManualRefresh);
  world.RunUntilPlayable();
  EventLog log;
  Ads().SubscribeBannerAdClicked({&log, log.Note("Clicked")});
  ShowBanner();
  world.Play("tap-object \"TestBanner\"");
  // Showing a banner that is already up does not lift the stop: 40 seconds exceed the interval of
  // 30 and nothing more is called.
  ShowBanner();
  world.Run(40);
  EXPECT_THAT(log.Take(), ElementsAre("Clicked true test-banner"));
  EXPECT_CALLS(world, 1, 1);

  Ads().HideBannerAd();
  ShowBanner();
  EXPECT_CALLS(world, 2, 2);
}

}  // namespace
}  // namespace kesto::test
