#include "core/data/advertisement_data.h"

#include <limits>
#include <thread>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/modules/data_module.h"
#include "core/modules/machine_learning_module.h"
#include "history/collection_container.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using enum AdvertisementData::AdType;

class AdStatistics : public testing::Test {
 protected:
  static AdvertisementData& Ads() { return Sdk().DataManager().GetAdData().Data(); }

  test::SdkWorld world;
};

TEST_F(AdStatistics, RevenueIsKeptAsABucket) {
  const std::tuple<AdvertisementData::AdType, double, int> cases[] = {
      {InterstitialAd, 0.0175, 20}, {InterstitialAd, 0.0125, 10},
      {RewardedAd, 0.03, 30},       {BannerAd, 0.0012, 125},
      {BannerAd, 0.0000624, 0},     {BannerAd, 0, -1},
      {RewardedAd, -1, 0},          {RewardedAd, std::numeric_limits<double>::infinity(), 0},
      {BannerAd, 1e12, 2147483625}};
  for (const auto& [type, revenue, bucket] : cases) {
    Ads().SetLastApproxPrice(type, revenue);
    EXPECT_EQ(Ads().GetLastApproxPrice(type), bucket) << revenue;
  }
}

TEST_F(AdStatistics, TheClickThroughRatioIsRoundedDownToItsBucket) {
  const std::tuple<int, int, float> cases[] = {{1, 51, 0},    {1, 50, 0.02f}, {1, 40, 0.02f}, {3, 10, 0.3f},
                                               {6, 10, 0.5f}, {2, 1, 0.5f},   {1, 0, 0}};
  for (const auto& [clicked, seen, bucket] : cases) {
    for (auto* container : {&Sdk().MLManager().InterstitialAdCollectionContainer(),
                            &Sdk().MLManager().BannerAdCollectionContainer()}) {
      std::deque<CollectionEntry> entries(100);
      for (int i = 0; i < 100; ++i) {
        AdvertisementDetail& ad = *entries[i].AddDetail(AdvertisementDetail());
        ad.LoadSuccessAt = 1;
        ad.TriggeredAt = i < seen ? 2 : -1;
        ad.Clicked = i < clicked;
      }
      container->Collection().SetEntries(std::move(entries));
    }
    EXPECT_EQ(Ads().GetCTR(InterstitialAd), bucket) << clicked << " of " << seen;
    EXPECT_EQ(Ads().HasCTR(InterstitialAd), seen > 0);
    EXPECT_TRUE(Ads().HasCTR(BannerAd)) << "a banner is seen once it has loaded";
    EXPECT_FALSE(Ads().HasCTR(RewardedAd));
  }
}

TEST_F(AdStatistics, ChangesFromAnotherThreadAreAllSaved) {
  world.RunUntilStarted();
  const auto count = [] {
    for (int i = 0; i < 200; ++i) Ads().IncrementAdImpressionCount(RewardedAd);
  };
  std::thread service([&] {
    count();
    Ads().SetLastNetwork(RewardedAd, "network");
  });
  count();
  world.Step();
  service.join();
  world.Step(2);

  const auto stored = LoadRecord<AdvertisementData>("advertisement_data");
  EXPECT_EQ(stored->GetAdImpressionCount(RewardedAd), 400);
  EXPECT_EQ(stored->GetLastNetwork(RewardedAd), "network");
  EXPECT_FALSE(stored->HasLastNetwork(BannerAd));
}

TEST_F(AdStatistics, AMissingPriorityOrAnUnknownTypeChangesNothing) {
  const auto unknown = static_cast<AdvertisementData::AdType>(3);
  Ads().SetPriority(BannerAd, 4);
  const std::string before = ToJson(Ads());
  Ads().SetPriority(BannerAd, std::nullopt);
  Ads().SetPriority(unknown, 9);
  EXPECT_EQ(ToJson(Ads()), before);
  EXPECT_EQ(Ads().GetPriorty(unknown), -1);
  EXPECT_TRUE(world.Logged("[MOPUB_AD_DATA] Start Prio SET:BannerAd: has no value"));
}

}  // namespace
}  // namespace kesto
