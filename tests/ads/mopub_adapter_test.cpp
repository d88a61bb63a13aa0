#include <thread>

#include "ads/ad_world.h"
#include "ads/mopub/ad_statistics.h"
#include "ads/mopub/mopub_sdk_initialization_step.h"
#include "core/data/game_data.h"
#include "core/modules/attribution_module.h"
#include "core/modules/data_module.h"
#include "core/steps/step_graph.h"
#include "services/facebook/facebook.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AdType = AdvertisementData::AdType;

// The whole seconds between one call and the next.
std::vector<int64_t> Gaps(const std::vector<Json>& calls) {
  // Journal times are in milliseconds, and the division drops the fraction, so a gap of 4100
  // counts as 4. Fewer than two calls give an empty list.
  std::vector<int64_t> gaps;
  for (size_t i = 1; i < calls.size(); ++i) {
    gaps.push_back((calls[i]["time"].get<int64_t>() - calls[i - 1]["time"].get<int64_t>()) / 1000);
  }
  return gaps;
}

TEST(MopubAdapter, LoadsNothingBeforeConsentAndThenWaitsOutTheCoolOff) {
  AdWorld world(
      {{"secondsBeforeLoadingFirstInterstitial", 10}, {"secondsBeforeLoadingNextInterstitial", 20}});
  // Half a minute at the popup is longer than either cool-off, so the absence of requests is due
  // to the missing consent alone.
  world.Play("wait-text \"Accept\"\nwait 30");
  EXPECT_EQ(world.Calls("RequestRewardedVideo").size(), 0u);

  // Stops game time to show that the cool-off is counted in real time.
  Time().timeScale = 0;
  world.Play("tap-text \"Decline\"");
  // A second change of consent right after the first must not start the loading twice: there are
  // two rewarded requests, one for each unit, and the first interstitial is announced once.
  Sdk().ConsentManager().ApplyConsent(ConsentChangeReason::Auto, true, true, false);
  // Thirty steps make a second. After 9 seconds the cool-off of 10 still holds, and after 2 more
  // it has passed.
  world.Step(9 * 30);
  EXPECT_EQ(world.Calls("RequestRewardedVideo").size(), 2u);
  EXPECT_EQ(world.Calls("RequestInterstitialAd").size(), 0u);
  world.Step(2 * 30);
  EXPECT_EQ(world.Calls("RequestInterstitialAd").size(), 1u);
  EXPECT_EQ(world.LogCount("Requesting Loading of first interstitial"), 1);

  Time().timeScale = 1;
  ASSERT_TRUE(Ads().ShowInterstitialAd());
  // The second cool-off runs from the end of the ad: 19 seconds are one short of the required 20,
  // and the 2 that follow go beyond it.
  world.Play("watch-ad\nwait 19");
  EXPECT_EQ(world.Calls("RequestInterstitialAd").size(), 1u);
  world.Run(2);
  EXPECT_EQ(world.Calls("RequestInterstitialAd").size(), 2u);
}

TEST(MopubAdapter, RetriesWithGrowingDelaysThatALoadResets) {
  AdWorld world(Json::object(), {{"services/mediation", R"({"fills": false, "loadSeconds": 0.1})"}});
  world.RunUntilPlayable();
  // The delays 4, 8, 16, 32 and 64 add up to 124 seconds, so a second delay of 64 is already
  // running when the ads come back, and the wait of 64 below lets that request succeed.
  world.Run(130);
  // Going offline also makes the platform's login fail and log errors, which are expected here.
  AllowErrors("Login attempt");
  world.Play("ad-network fill\nwait 64\noffline\nad-network expire\nwait 13");

  const std::vector<Json> requests = world.Calls("RequestInterstitialAd");
  // Two gaps of 64 show the ceiling. The open one lies between the request that was filled and the
  // one made after the ad expired; the next are 4 and 8 again, because the load reset the delay.
  EXPECT_THAT(Gaps(requests), ElementsAre(4, 8, 16, 32, 64, 64, testing::_, 4, 8));
  EXPECT_THAT(requests.back()["keywords"].get<std::string>(),
              HasSubstr("last_request_status_interstitial:False"));
  EXPECT_TRUE(world.Logged("error: No internet connection."));
}

TEST(MopubAdapter, TheRewardedUnitsShareOneRetryDelay) {
  AdWorld world;
  world.RunUntilLoaded();
  for (const std::string& unit : {kRewardedUnit, kRewardedUnit, kSecondaryUnit}) {
    // Keeps just the lines of the latest failure, so the check after the loop sees the third
    // delay. The failures double it from 4 to 8 to 16 although the third comes from the other
    // unit.
    world.ClearLog();
    Network().OnRewardedVideoFailedEvent.Raise(unit, "No ads found.");
  }
  EXPECT_TRUE(world.Logged("retry ad request in 16 seconds"));
}

// A listener's fault must not leave a unit waiting for a load that came, or it never loads again this run.
TEST(MopubAdapter, AUnitLoadsAgainAfterAListenerOfItsLoadFailed) {
  AllowErrors("a listener's fault");
  AdWorld world;
  EventLog log;
  // Both listeners throw while the adapter is reporting a load, which is the moment at which it
  // must already have noted that the unit is no longer loading.
  Ads().SubscribeInterstitialAdLoaded(
      {&log, [](const std::string&, const std::string&) { throw std::runtime_error("a listener's fault"); }});
  Ads().SubscribeRewardedAdLoaded(
      {&log, [](const std::string&) { throw std::runtime_error("a listener's fault"); }});
  world.RunUntilLoaded();
  const size_t interstitials = world.Calls("RequestInterstitialAd").size();
  const size_t rewarded = world.Calls("RequestRewardedVideo").size();
  ASSERT_GE(interstitials, 1u);
  // With the loaded ads gone, the adapter has to ask again. A unit still marked as loading would
  // not, and its total would stay where it was.
  Network().ExpireLoadedAds();
  world.Run(1);
  EXPECT_EQ(world.Calls("RequestInterstitialAd").size(), interstitials + 1);
  EXPECT_EQ(world.Calls("RequestRewardedVideo").size(), rewarded + 2) << "the primary and the secondary unit";
}

TEST(MopubAdapter, KeywordsOfAFreshPlayerWithRemoteConfigurationOff) {
  AdWorld world(Json::object(), {{"settings/global_config", R"({"abTestingEnabled": false})"}});
  world.RunUntilPlayable("Decline");
  // With no ad history, each keyword drawn from the last ad reads "default". The last request
  // counts as successful until one fails, and the refused consent leaves idfa at False.
  EXPECT_EQ(
      world.Calls("RequestInterstitialAd").at(0)["keywords"],
      "start_priority_interstitial:default,last_network_interstitial:default,"
      "approx_last_price_interstitial:default,app_version:1.0.0,sdk_version:1.13.0,"
      "seen_too_many_ads_interstitial:False,last_request_status_interstitial:True,ctr:default,idfa:False");
  EXPECT_FALSE(world.Logged("delaying loading of the"));
}

TEST(MopubAdapter, KeywordsCarryTheLastAdUntilTheNextSession) {
  AdWorld world(
      {{"tooManyAdCountRewardedAd", 1}},
      {{"services/mediation", R"({"lineItems": [{"network": "vungle", "priority": 3, "ecpm": 12.5}]})"}});
  world.RunUntilLoaded();
  // One ad does not exceed the limit of 1, so the first round expects False; the second ad does,
  // and turns it to True.
  for (const char* tooMany : {"False", "True"}) {
    Ads().ShowRewardedAd("Shop", false);
    world.Step(2);
    // The keywords of the next load are built from the recorded impression, so it must be
    // delivered before the ad ends and that load begins.
    Network().Flush();
    world.Play("tap-text \"Install\"\nwatch-ad\nwait 1");
    EXPECT_THAT(world.Calls("RequestRewardedVideo").back()["keywords"].get<std::string>(),
                testing::StartsWith(fmt::format(
                    "start_priority_rewarded:3,last_network_rewarded:vungle,approx_last_price_rewarded:20,"
                    "app_version:1.0.0,sdk_version:1.13.0,seen_too_many_ads_rewarded:{},"
                    "last_request_status_rewarded:True,ctr:0.5,idfa:",
                    tooMany)));
  }

  world.Play("pause");
  // An hour in the background begins a new session on resuming, which drops both the details of
  // the last ad and the verdict of too many ads.
  Time().Skip(3600);
  world.Play("resume");
  EXPECT_THAT(
      TargetingKeywords(AdType::RewardedAd),
      testing::AllOf(HasSubstr("start_priority_rewarded:default"), HasSubstr("too_many_ads_rewarded:False")));
}

TEST(MopubAdapter, ImpressionsReachTheListenersOfTheirUnitAndAttribution) {
  AdWorld world;
  world.RunUntilLoaded();
  // Shows a real ad first, so that "Shop" is the placement under which later rewarded impressions
  // are reported. Its own impression is flushed before the log subscribes and so appears in the
  // statistics but not in the log.
  Ads().ShowRewardedAd("Shop", false);
  world.Play("watch-ad");
  Network().Flush();
  EventLog log;
  Ads().SubscribeInterstitialAdImpression({&log, log.Note("Interstitial")});
  Ads().SubscribeRewardedAdImpression({&log, log.Note("Rewarded")});
  Ads().SubscribeBannerImpression({&log, log.Note("Banner")});
  int attributed = 0;
  Sdk().AttributionManager().SubscribeImpressionDataEvent({&log, [&](auto&, auto&) { ++attributed; }});

  // The ad group is written as name, "_p" and priority, here "G_p3". Without a priority it ends at
  // "_p" and the number is given as 0; without a network the name becomes "undefined", and for the
  // group type "marketplace" that word takes the network's place.
  const ImpressionData full{
      .PublisherRevenue = 0.02, .AdGroupName = "G", .AdGroupPriority = 3, .NetworkName = "net"};
  auto& report = Network().OnImpressionTrackedEventBg;
  report.Raise(kInterstitialUnit, full);
  report.Raise(kSecondaryUnit, {.AdGroupName = "G", .AdGroupType = "marketplace", .NetworkName = "net"});
  report.Raise(kBannerUnit, {});
  report.Raise("someone-else's", full);

  EXPECT_THAT(log.Take(), ElementsAre("Interstitial Default net G_p3 0.02 test-interstitial 3",
                                      "Rewarded Shop marketplace G_p 0 test-rewarded-secondary 0",
                                      "Banner undefined _p 0 test-banner 0"));
  // Attribution hears of all four reports, even the one for a unit that is not ours. The
  // statistics leave that one out, and the two rewarded impressions are the shown ad and the
  // report for the secondary unit.
  EXPECT_EQ(attributed, 4);
  const AdvertisementData& statistics = Sdk().DataManager().GetAdData().Data();
  EXPECT_EQ(statistics.GetAdImpressionCount(AdType::InterstitialAd), 1);
  EXPECT_EQ(statistics.GetAdImpressionCount(AdType::RewardedAd), 2);
  EXPECT_EQ(statistics.GetLastNetwork(AdType::BannerAd), "undefined");
}

// Also what the thread sanitizer needs to see: while one thread shows and requests both full-screen kinds,
// the other reports impressions of every unit.
TEST(MopubAdapter, ImpressionsFromTheServicesThreadAreAllCountedAndStored) {
  AdWorld world(Json::object(), {{"services/mediation",
                                  R"({"loadSeconds": 0, "interstitialSeconds": 0, "rewardedSeconds": 0})"}});
  world.RunUntilLoaded();
  std::atomic<int> onMainThread = 0;
  EventLog owner;
  // Adds 1 for each call on the main thread and 0 elsewhere. The sum is atomic because the
  // listeners run on other threads, and it must still be 0 at the end.
  const auto count = [&](const auto&...) { onMainThread += IsMainThread(); };
  Ads().SubscribeInterstitialAdImpression({&owner, count});
  Ads().SubscribeRewardedAdImpression({&owner, count});
  Ads().SubscribeBannerImpression({&owner, count});

  // The cap bounds the reporter's work, and also ends it if an assertion leaves the test before
  // done is set: the jthread then joins in its destructor, ahead of the variables it uses.
  constexpr int kMaxReports = 200;
  int reports = 0;
  std::atomic<bool> done = false;
  std::jthread reporter([&] {
    for (; !done && reports < kMaxReports; ++reports) {
      for (const std::string& unit : {kInterstitialUnit, kSecondaryUnit, kBannerUnit}) {
        Network().OnImpressionTrackedEventBg.Raise(unit, {.PublisherRevenue = 0.01, .NetworkName = "net"});
      }
    }
  });
  constexpr int kShows = 4;
  for (int i = 0; i < kShows; ++i) {
    Ads().ShowRewardedAd(fmt::format("Show{}", i), false);
    world.Play("watch-ad\nwait 0.1");
    // An ad after resuming is not held to the interstitial rules, so four can be shown in quick
    // succession.
    ASSERT_TRUE(Ads().ShowInterstitialAd(InterstitialAdContext::AfterResume));
    world.Play("watch-ad\nwait 0.1");
  }
  done = true;
  // The reporter alone writes its plain counter, so it may be read after the join and not before.
  // Flushing then delivers the impressions still under way, and the steps let the statistics be
  // stored before they are loaded.
  reporter.join();
  Network().Flush();
  world.Step(2);

  EXPECT_EQ(onMainThread, 0);
  const auto stored = LoadRecord<AdvertisementData>(AdvertisementData::storageKey);
  for (const AdType type : {AdType::InterstitialAd, AdType::RewardedAd}) {
    // Each kind has its own four shows plus one impression per round of the reporter, so 200
    // rounds make 204. No banner was shown, so its count is the rounds alone.
    EXPECT_EQ(stored->GetAdImpressionCount(type), kShows + reports) << EnumName(type);
  }
  EXPECT_EQ(stored->GetAdImpressionCount(AdType::BannerAd), reports);
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

const MoPubBase::SdkConfiguration& StartConfiguration() {
  // Casting to a reference throws std::bad_cast if the step registered under that name has another
  // type, instead of giving a null pointer.
  return dynamic_cast<MoPubSDKInitializationStep&>(*Service<StepGraph>().Find("MoPub")).Config();
}

TEST(MoPubStep, HandsEachNetworkItsOwnKeysAndKeepsThemOutOfTheJournal) {
  AdWorld world;
  world.Step(2);
  std::vector<std::string> networks;
  for (const auto& network : StartConfiguration().MediatedNetworks) {
    // Joins class name and settings into one string, so that the matcher checks their pairing, the
    // order of the networks and their number at once. The second entry has no class name and shows
    // its settings alone.
    networks.push_back(network.AdapterConfigurationClassName + ToJson(network.NetworkConfiguration));
  }
  EXPECT_THAT(
      networks,
      ElementsAre(R"(com.mopub.mobileads.VungleAdapterConfiguration{"appId":"test-vungle-app"})",
                  R"({"applicationKey":"test-ironsource-key"})",
                  R"(com.mopub.mobileads.ChartboostAdapterConfiguration)"
                  R"({"appId":"test-chartboost-app","appSignature":"test-chartboost-signature"})",
                  R"(com.mopub.mobileads.FacebookAdapterConfiguration{"appId":")" +
                      Service<IFacebook>().AppId() + "\"}",
                  R"(com.fyber.mediation.mopub.FyberAdapterConfiguration{"appID":"test-fyber-key"})",
                  R"(com.mopub.mobileads.InMobiAdapterConfiguration{"accountid":"test-inmobi-account"})",
                  R"(com.mopub.mobileads.MintegralAdapterConfiguration)"
                  R"({"appId":"test-mintegral-app","appKey":"test-mintegral-key"})"));
  // Three of the values above end in "-key", so any of them written to the journal with the call
  // would be found.
  EXPECT_THAT(world.Calls("InitializeSdk").at(0).dump(), testing::Not(HasSubstr("-key")));
}

TEST(MoPubStep, StartsWithTheFirstUnitThatIsSet) {
  // Each case blanks one more unit, which shows the order of preference: banner, rewarded,
  // interstitial, and then none at all.
  const std::pair<std::string, std::string> cases[] = {
      {"{}", kBannerUnit},
      {R"({"bannerAdID": ""})", kRewardedUnit},
      {R"({"bannerAdID": "", "rewardedAdID": ""})", kInterstitialUnit},
      {R"({"bannerAdID": "", "rewardedAdID": "", "interstitialAdID": ""})", ""}};
  for (const auto& [patch, unit] : cases) {
    // The patch applies to the settings asset that the SDK reads as it starts, so each case needs
    // a world of its own.
    AdWorld world(Json::object(), {{"settings/modules/advertisement", patch}});
    world.Step(2);
    EXPECT_EQ(StartConfiguration().AdUnitId, unit);
    // The warning must appear exactly when no unit is left, and not in the other three cases.
    EXPECT_EQ(world.Logged("initializing with an empty ad unit", LogType::Warning), unit.empty());
  }
}

}  // namespace
}  // namespace kesto::test
