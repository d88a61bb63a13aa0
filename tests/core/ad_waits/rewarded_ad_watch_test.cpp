#include "core/ad_waits/rewarded_ad_watch.h"

#include "ads/ad_world.h"

namespace kesto::test {
namespace {

// The rewarded units begin to load after three seconds.
const Json kInterstitialStandsIn = {{"showInterstitialInsteadOfRewarded", true},
                                    {"secondsBeforeLoadingFirstRewarded", 3}};

TEST(RewardedAdWatch, AnInterstitialThatStandsInOutlastsWhatBefallsTheRewardedUnits) {
  for (const char* meanwhile : {"ad-network no-fill\nwait 10", "wait 10\nad-network expire"}) {
    SCOPED_TRACE(meanwhile);
    AdWorld world(kInterstitialStandsIn);
    world.RunUntilLoaded();
    RewardedAdWatch watch;
    watch.Show("Test");
    ASSERT_THAT(world.Calls("ShowInterstitialAd"), testing::SizeIs(1));
    world.Play(meanwhile);
    EXPECT_EQ(watch.TakeOutcome(), std::nullopt);
    world.Play("watch-ad");
    EXPECT_EQ(watch.TakeOutcome(), true);
  }
}

TEST(RewardedAdWatch, EndsUnrewardedWhenThatInterstitialCannotPlay) {
  AdWorld world(kInterstitialStandsIn);
  world.RunUntilLoaded();
  RewardedAdWatch watch;
  watch.Show("Test");
  Network().OnInterstitialFailedEvent.Raise(kInterstitialUnit, "The ad cannot be shown now.");
  EXPECT_EQ(watch.TakeOutcome(), false);
}

TEST(RewardedAdWatch, CanHearAStandInsRewardAndWaitOn) {
  AdWorld world(kInterstitialStandsIn);
  world.RunUntilLoaded();
  int rewards = 0;
  RewardedAdWatch watch;
  watch.standInEnds = false;
  watch.onRewarded = [&] { ++rewards; };
  watch.Show("Test");
  world.Play("watch-ad");
  Network().OnInterstitialFailedEvent.Raise(kInterstitialUnit, "The ad cannot be shown now.");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(watch.IsAwaited());
  EXPECT_EQ(watch.TakeOutcome(), std::nullopt);
}

}  // namespace
}  // namespace kesto::test
