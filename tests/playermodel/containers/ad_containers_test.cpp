/*
 * Reports ad events through the callbacks of the ad manager, or straight to a container, and
 * checks which entries the rewarded, interstitial and banner containers then hold. A callback
 * changes the last entry of its container or opens the next one, and the tests read the result
 * back with Stored and EntryCount. An impression may come from another thread and wait in an
 * inbox, so it has to find its own ad even after newer callbacks have been handled. Several tests
 * therefore step the world before they look.
 */
#include <thread>

#include <gtest/gtest.h>

#include "core/modules/ad_module.h"
#include "playermodel/features/ml_features.h"
#include "playermodel/player_world.h"

namespace kesto::test {
namespace {

class AdContainers : public testing::Test {
 protected:
  AdContainers() {
    world.RunUntilStarted();
    // The tests count entries from zero, so whatever starting up has recorded must be gone before
    // they begin. The start time is read last for the same reason.
    ForgetHistory();
    start = Time().UnixMs();
  }

  static AdvertisementDetail Ad(ICollectionContainer& container, size_t index = 0) {
    return Stored<AdvertisementDetail>(container, index);
  }

  SdkWorld world{WithNoAdTraffic()};
  IAdManager& ads = Sdk().AdManager();
  int64_t start = 0;
};

TEST_F(AdContainers, ARewardedAdsWholeLifeIsOneEntry) {
  ads.CallbackRewardedAdRequested("unit", "keywords");
  Time().Skip(1);
  ads.CallbackRewardedAdLoaded("unit");
  Time().Skip(1);
  ads.CallbackRewardedAdTriggered("revive", "unit");
  Time().Skip(1);
  // The impression is reported from another thread and joined before the clock moves, so its time
  // must be start + 3000, that of the report.
  std::thread([&] {
    ads.CallbackRewardedAdImpression("coins", "network", "placement", 0.0123, "unit", 4);
  }).join();
  Time().Skip(1);
  ads.CallbackRewardedAdRewarded("revive", "unit", false);
  ads.CallbackRewardedAdDismissed("revive", "unit", false);

  const AdvertisementDetail ad = Ad(RewardedAds());
  EXPECT_EQ(ad.AdState, AdState::Dismissed);
  EXPECT_EQ(std::tuple(ad.RequestedAt, ad.LoadSuccessAt, ad.TriggeredAt, ad.ImpressionAt, ad.DismissedAt),
            std::tuple(start, start + 1000, start + 2000, start + 3000, start + 4000));
  EXPECT_EQ(std::tie(ad.AdUnitID, ad.Context, ad.NetworkName, ad.PlacementID, ad.Price, ad.Priority),
            std::tuple("unit", "revive", "network", "placement", 0.0123f, 4));
  EXPECT_EQ(std::tuple(ad.Rewarded, ad.Clicked, ad.Churned), std::tuple(true, false, false));
  EXPECT_EQ(Stored<TimeDetail>(RewardedAds(), 0).FinishedAt(), start + 4000);
  EXPECT_EQ(EntryCount(RewardedAds()), 1u);
  EXPECT_EQ(EntryCount(Interstitials()), 0u);
}

TEST_F(AdContainers, AnInterstitialsLifeCanEndInFourOtherWays) {
  // A request closes an entry that is still open. The ad that was loaded but not shown is thereby
  // marked as churned and its time is stopped.
  const auto request = [&] { ads.CallbackInterstitialAdRequested("Default", "unit", ""); };
  request();
  ads.CallbackInterstitialAdFailed("Default", "unit", "no fill");
  request();
  ads.CallbackInterstitialAdTriggered("Default", "unit");
  ads.CallbackInterstitialAdClicked("Default", "unit");
  // The same callback as for the first ad, but after a trigger and a click: the result is
  // FailedToWatched with a dismissal time, not LoadingFailed with a load failure time.
  ads.CallbackInterstitialAdFailed("Default", "unit", "no video");
  request();
  ads.CallbackInterstitialAdExpired("Default", "unit");
  request();
  ads.CallbackInterstitialAdLoaded("Default", "unit");
  request();

  // The state, the times of load failure, dismissal and expiry, and whether it was clicked and churned.
  using Ending = std::tuple<AdState, int64_t, int64_t, int64_t, bool, bool>;
  // The clock stands still in this test, so a time is either start or -1, which means unset.
  const Ending endings[] = {{AdState::LoadingFailed, start, -1, -1, false, false},
                            {AdState::FailedToWatched, -1, start, -1, true, false},
                            {AdState::Expired, -1, -1, start, false, false},
                            {AdState::LoadingSuccessful, -1, -1, -1, false, true}};
  // Four finished lives and the entry of the last request, which stays open.
  ASSERT_EQ(EntryCount(Interstitials()), 5u);
  for (size_t i = 0; i < std::size(endings); ++i) {
    const AdvertisementDetail ad = Ad(Interstitials(), i);
    EXPECT_EQ(Ending(ad.AdState, ad.LoadFailAt, ad.DismissedAt, ad.ExpiredAt, ad.Clicked, ad.Churned),
              endings[i]);
    EXPECT_TRUE(Stored<TimeDetail>(Interstitials(), i).IsStopped()) << i;
  }
}

TEST_F(AdContainers, ABannerThatRefreshesItselfOpensItsNextEntry) {
  ads.CallbackBannerAdRequested("unit", true, "");
  ads.CallbackBannerAdLoaded("unit", true);
  ads.CallbackBannerAdImpression("network", "placement", 0.5, "unit", 1);
  // The impression is taken in while the world steps. With automatic refresh it finishes its entry
  // and opens the next as Requested, though no callback asked for one.
  world.Step(2);
  ASSERT_EQ(EntryCount(Banners()), 2u);
  EXPECT_TRUE(world.Logged("[ML] AdRequested, autoRefresh: True"));
  EXPECT_TRUE(world.Logged("[ML] AdImpression, autoRefresh: true, Starting new banner entry."));
  EXPECT_EQ(Ad(Banners()).AdState, AdState::Impression);
  EXPECT_EQ(Stored<TimeDetail>(Banners(), 0).FinishedAt(), start);
  EXPECT_EQ(Ad(Banners(), 1).AdState, AdState::Requested);
  EXPECT_EQ(Ad(Banners(), 1).AdUnitID, "unit");

  // The click belongs to the entry that the refresh opened. The failure further down closes that
  // entry and, as refresh is on, opens a third.
  ads.CallbackBannerAdClicked(false, "unit");
  ads.CallbackBannerAdLoaded("unit", true);
  ads.CallbackBannerAdFailed("unit", "no fill", true);
  EXPECT_EQ(Ad(Banners(), 1).AdState, AdState::LoadingFailed);
  EXPECT_TRUE(Ad(Banners(), 1).Clicked);
  ASSERT_EQ(EntryCount(Banners()), 3u);
  EXPECT_TRUE(world.Logged("[ML] AdFailed, autoRefresh: true, Starting new banner entry."));

  // This request follows the entry opened by the failure, which must not count as churned. Without
  // refresh the impression opens nothing more, so the count ends at 4.
  ads.CallbackBannerAdRequested("unit", false, "");
  ads.CallbackBannerAdImpression("network", "placement", 0.5, "unit", 1);
  world.Step(2);
  EXPECT_FALSE(Ad(Banners(), 2).Churned);
  EXPECT_FALSE(Ad(Banners(), 3).AutoRefresh);
  EXPECT_TRUE(world.Logged("[ML] AdImpression, autoRefresh: false"));
  EXPECT_EQ(EntryCount(Banners()), 4u);
}

// The request appends an entry and so drops the oldest before the impression is stored.
TEST_F(AdContainers, ABannerAtTheBoundRefreshesAfterAnImpressionOfTheFrameThatDroppedTheOldest) {
  MLDataCollection full;
  full.SetEntries(std::deque<CollectionEntry>(MLDataCollection::kMaxEntries));
  Banners().SetCollection(std::move(full));
  // The list is full of blank entries and this request reuses the last of them. The second request
  // appends, passes the bound and cuts the list to kept entries, which moves the first ad to kept
  // - 2. The refresh then appends at index kept.
  ads.CallbackBannerAdRequested("unit", true, "");
  ads.CallbackBannerAdImpression("network", "placement", 0.5, "unit", 1);
  ads.CallbackBannerAdRequested("unit", true, "");
  world.Step(2);
  EXPECT_TRUE(world.Logged("[ML] AdImpression, autoRefresh: true, Starting new banner entry."));
  const size_t kept = MLDataCollection::kMaxEntries - MLDataCollection::kDroppedAtOnce;
  ASSERT_EQ(EntryCount(Banners()), kept + 1);
  EXPECT_EQ(Ad(Banners(), kept - 2).NetworkName, "network");
  EXPECT_EQ(Ad(Banners(), kept).AdState, AdState::Requested);
}

TEST_F(AdContainers, AnImpressionStaysWithItsAdWhenTheNextIsRequestedInTheSameFrame) {
  ads.CallbackInterstitialAdRequested("Default", "first", "");
  ads.CallbackInterstitialAdImpression("Default", "network", "placement", 0.25, "first", 1);
  ads.CallbackInterstitialAdDismissed("Default", "first");
  ads.CallbackInterstitialAdRequested("Default", "second", "");
  world.Step(2);

  // The impression must neither move on to the second ad nor set the first one back from
  // Dismissed.
  EXPECT_EQ(Ad(Interstitials()).Price, 0.25f);
  EXPECT_EQ(Ad(Interstitials()).AdState, AdState::Dismissed);
  EXPECT_EQ(Ad(Interstitials(), 1).AdState, AdState::Requested);
}

// Under the thread sanitizer this also shows that the two threads share nothing but the inbox.
TEST_F(AdContainers, ImpressionsArriveWhileTheMainThreadReadsAndWrites) {
  constexpr int kAds = 100;
  InterstitialAdContainer& interstitials = Interstitials();
  for (int i = 0; i < kAds; ++i) {
    interstitials.AdRequested("unit");
    // The jthread joins at the end of the loop body, so an impression is reported before the next
    // ad is requested, but races with the two calls below.
    const std::jthread reporter([&] { interstitials.AdImpression("network", "placement", 1, 0); });
    MLFeaturesMVP::InterstitialRevenueUpto();
    interstitials.AdClicked();
  }
  // The sum is read before the world steps, so reading a revenue has to count the impressions
  // reported up to then: 100 ads at a price of 1.
  EXPECT_EQ(MLFeaturesMVP::InterstitialRevenueUpto(), kAds);
  world.Step(2);
  EXPECT_EQ(Ad(interstitials, kAds - 1).Price, 1);
}

}  // namespace
}  // namespace kesto::test
